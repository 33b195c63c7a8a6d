/*
 * Shows windows as sheets of an MDI area and operates them through their controls, waiting where
 * background reads are involved. start() builds and activates a sheet, and open() and click() add
 * the wait for its retrievals. The window and sheet are held by guarded pointers, so once a closed
 * sheet is deleted, window(), dw_1() and button() give null.
 */
#include "window_fixture.h"

#include "control_test_keys.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/window_retrieval.h"
#include "ui/window_units.h"

#include <QMdiSubWindow>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace pelx::test {

bool waitForRetrievals(QWidget* window) {
    if (!window) return true;
    for (WindowRetrieval* retrieval : window->findChildren<WindowRetrieval*>()) {
        // The spy is connected before isRunning() is asked, so a finish cannot be missed in
        // between. The 60000 ms apply to each retrieval in turn, not to the window as a whole.
        QSignalSpy finished(retrieval, &WindowRetrieval::finished);
        if (retrieval->isRunning() && !finished.wait(60000)) return false;
    }
    return true;
}

WindowFixture::WindowFixture(bool demo) : db_(demo), area_(std::make_unique<QMdiArea>()) {
    // The globals point at members of this fixture; area_ is declared after them, so its sheets
    // are destroyed while these are still there.
    globals_.sqlca = &db_.sqlca();
    globals_.messages = &messages_;
    globals_.gs_user = u"admin"_s;
    globals_.ls_qx = u"管理员"_s;
    area_->resize(1280, 800);
    area_->show();
    area_->activateWindow();
    if (!QTest::qWaitForWindowActive(area_.get())) qWarning("the client area is not active");
}

QWidget* WindowFixture::open(const WindowEntry& entry) {
    start(entry);
    if (!waitForRetrievals(window_)) qWarning("the window's retrieval did not end");
    return window_;
}

QWidget* WindowFixture::start(const WindowEntry& entry) {
    window_ = entry.make(globals_);
    sheet_ = area_->addSubWindow(window_, entry.titleBar);
    sheet_->resize(unitsToPixels(entry.designSize));
    sheet_->show();
    area_->setActiveSubWindow(sheet_);
    return window_;
}

void WindowFixture::activateAgain() {
    // Activating the sheet that is already active would change nothing, so the area is first left
    // with no active sheet.
    area_->setActiveSubWindow(nullptr);
    area_->setActiveSubWindow(sheet_);
}

DataViewControl* WindowFixture::dw_1() const {
    return window_ ? window_->findChild<DataViewControl*>(u"dw_1"_s) : nullptr;
}

QPushButton* WindowFixture::button(const QString& name) const {
    return window_ ? window_->findChild<QPushButton*>(name) : nullptr;
}

void WindowFixture::click(const QString& name) {
    QPushButton* b = button(name);
    // Only visibility is tested here, because click() itself does nothing on a disabled button.
    if (b && b->isVisible()) b->click();
    if (!waitForRetrievals(window_)) qWarning("the window's retrieval did not end");
}

QString WindowFixture::buttons() const {
    QString state;
    for (const QString& name : {u"cb_1"_s, u"cb_2"_s, u"cb_3"_s, u"cb_4"_s})
        state += button(name)->isEnabled() ? u'1' : u'0';
    return state + u' ' + button(u"cb_3"_s)->text();
}

void WindowFixture::type(int row, const QString& column, const QString& text) {
    DataViewControl* dw = dw_1();
    // The cell is made current before the view gets the focus, so that the typed keys reach that
    // cell.
    dw->setrow(row);
    dw->setcolumn(column);
    dw->setfocus();
    typeText(text);
}

}  // namespace pelx::test
