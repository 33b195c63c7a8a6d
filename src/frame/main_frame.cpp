#include "frame/main_frame.h"

#include "frame/background_sheet.h"
#include "frame/main_menu.h"
#include "frame/output_menu.h"
#include "ui/frame_closing.h"
#include "ui/globals.h"
#include "ui/window_catalog.h"
#include "ui/window_units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace pelx {

MainFrame::MainFrame(Globals& globals, WindowCatalog windows, const QString& makerAddress,
                     QWidget* parent)
    : QMainWindow(parent),
      globals_(globals),
      windows_(std::move(windows)),
      makerAddress_(makerAddress),
      m_main(new MainMenu(this)),
      mdi_1(new QMdiArea(this)),
      helpLine_(new QLabel(this)),
      sheets_(*mdi_1) {
    setObjectName(u"w_main"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"固定资产管理系统"_s + QString(24, u'-') + makerAddress_);
    setMenuBar(m_main);
    mdi_1->setObjectName(u"mdi_1"_s);
    mdi_1->setFrameShape(QFrame::NoFrame);
    mdi_1->setBackground(BackgroundSheet::plainColor());
    setCentralWidget(mdi_1);
    // A permanent widget, not a status message: hovering the menu clears messages.
    statusBar()->addWidget(helpLine_, 1);
    mdi_1->viewport()->installEventFilter(this);
    connect(m_main, &MainMenu::openWindow, this, &MainFrame::opensheet);
    connect(m_main, &MainMenu::endProgram, this, &MainFrame::endProgram);
    new OutputMenu(*m_main, *mdi_1);
    globals_.helpLine = this;
    globals_.sheets = this;
}

MainFrame::~MainFrame() {
    if (globals_.helpLine == this) globals_.helpLine = nullptr;
    if (globals_.sheets == this) globals_.sheets = nullptr;
}

void MainFrame::open() {
    setmicrohelp(makerAddress_);
    restrictMenu();
    setGeometry(unitsToPixels(823, 360, 2519, 1576));
    const QRect restored = geometry();
    showMaximized();
    activateWindow();
    // Only a window manager maximizes a window; where none runs the frame would
    // stay at its restored size, so it takes the screen's working area itself.
    QTimer::singleShot(250, this, [this, restored] {
        if (isMaximized() && geometry() == restored) setGeometry(screen()->availableGeometry());
    });
}

void MainFrame::restrictMenu() {
    if (globals_.ls_qx == u"管理员"_s) return;
    for (const QString& name : {u"m_系统管理"_s, u"m_固定资产导入"_s, u"m_固定资产统计"_s,
                                u"m_折旧明细表"_s, u"m_折旧费用分配表"_s}) {
        m_main->entry(name)->setEnabled(false);
    }
}

BackgroundSheet* MainFrame::backgroundSheet() const {
    return mdipicture;
}

QString MainFrame::microhelp() const {
    return helpLine_->text();
}

// Painted at once: a window busy with a long retrieval says so while it works.
void MainFrame::setmicrohelp(const QString& text) {
    helpLine_->setText(text);
    if (helpLine_->isVisible()) helpLine_->repaint();
}

void MainFrame::setpicture(const QString& as_picture, bool as_isfullscreen) {
    mdipicturename = as_picture;
    mdiisfullscreen = as_isfullscreen;
    if (!mdipicture) return;
    mdipicture->init(mdipicturename, mdiisfullscreen);
    mdipicture->resize(size());
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdi_1->viewport() && event->type() == QEvent::Resize) {
        clientResized(static_cast<QResizeEvent*>(event)->size());
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::clientResized(QSize size) {
    if (!mdipicture) {
        mdipicture = new BackgroundSheet(mdi_1->viewport());
        mdipicture->init(mdipicturename, mdiisfullscreen);
        mdipicture->move(0, 0);
        mdipicture->lower();
        mdipicture->show();
    }
    mdipicture->resize(size);
}

// A command has no sheet: it is run, and no window answers.
QWidget* MainFrame::opensheet(const QString& window) {
    const WindowEntry* entry = findWindow(windows_, window);
    if (!entry) return nullptr;
    if (entry->run) {
        entry->run();
        return nullptr;
    }
    QMdiSubWindow* sheet = sheets_.openSheet(
        entry->name,
        [this, entry] {
            QWidget* made = entry->make(globals_);
            made->setWindowTitle(entry->title);
            return made;
        },
        unitsToPixels(entry->designSize), entry->titleBar);
    return sheet ? sheet->widget() : nullptr;
}

// Each sheet is asked to close, in the order of the client area; a sheet that
// refuses (its close event ignored, say to keep changes not yet saved) keeps
// the program running. A sheet asked knows that the frame asks it.
bool MainFrame::closeSheets() {
    for (QMdiSubWindow* sheet : mdi_1->subWindowList()) {
        const ClosingWithFrame closing(sheet);
        if (!sheet->close()) {
            mdi_1->setActiveSubWindow(sheet);
            return false;
        }
    }
    return true;
}

void MainFrame::closeEvent(QCloseEvent* event) {
    if (!closeSheets()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainFrame::endProgram() {
    if (!closeSheets()) return;
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

}  // namespace pelx
