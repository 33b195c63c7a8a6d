#include "app/login_window.h"

#include "app/account_login.h"
#include "app/history_start.h"
#include "dataview/core/background_retrieval.h"
#include "dataview/widgets/data_view_control.h"
#include "db/refusal.h"
#include "frame/main_frame.h"
#include "model/view_catalog.h"
#include "ui/globals.h"
#include "ui/message_boxes.h"
#include "ui/window_accessibility.h"
#include "ui/window_controls.h"
#include "ui/window_units.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

QPalette withBackground(QPalette palette, const QColor& color) {
    palette.setColor(QPalette::Window, color);
    return palette;
}

// Another program holding the register is said in words, any other failure with
// the driver's text; neither is the password's fault.
QString unreadableMessage(const Failure& failure) {
    if (!refusalWords(failure).isEmpty()) return explainFailure(failure);
    return u"无法读取数据库："_s + failure.reason;
}

}  // namespace

LoginWindow::LoginWindow(Globals& globals, FrameOpener openFrame, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      globals_(globals),
      openFrame_(std::move(openFrame)) {
    exposeWindowsToAccessibility();
    setObjectName(u"w_login"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"系统登陆"_s);
    // Every control draws in its own font; given the window's before they are made,
    // they are laid out in it at once and the application's default face, which
    // nothing here shows, is not loaded before the first paint.
    setFont(windowFont());
    setFixedSize(unitsToPixels(QSize(1454, 860)));
    setPalette(withBackground(palette(), palette().color(QPalette::Button)));
    setAutoFillBackground(true);
    createControls();
    arrangeControls();
}

void LoginWindow::createControls() {
    dw_1 = new DataViewControl(*findView(u"dw_login"_s), {viewLookup(), globals_.messages}, this);
    dw_1->setObjectName(u"dw_1"_s);
    dw_1->setGeometry(unitsToPixels(119, 296, 1143, 224));

    st_4 = new QLabel(u"固 定 资 产 管 理"_s, this);
    st_4->setObjectName(u"st_4"_s);
    st_4->setFont(QFont(u"黑体"_s, 16, QFont::Normal));
    st_4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    st_4->setGeometry(unitsToPixels(242, 44, 1129, 96));

    st_1 = new QLabel(this);
    st_1->setObjectName(u"st_1"_s);
    st_1->setGeometry(unitsToPixels(0, 0, 1979, 200));
    for (QLabel* label : {st_4, st_1}) {
        label->setPalette(withBackground(label->palette(), Qt::white));
        label->setAutoFillBackground(true);
    }

    cb_2 = makeButton(u"退出"_s, unitsToPixels(827, 584, 242, 92), this);
    cb_2->setObjectName(u"cb_2"_s);
    cb_1 = makeButton(u"登陆"_s, unitsToPixels(338, 584, 229, 92), this);
    cb_1->setObjectName(u"cb_1"_s);

    gb_1 = new QGroupBox(this);
    gb_1->setObjectName(u"gb_1"_s);
    gb_1->setGeometry(unitsToPixels(96, 240, 1216, 496));
    gb_1->setEnabled(false);

    connect(dw_1, &DataViewControl::itemchanged, this,
            [this](int, const QString& column, const QString&) { itemChanged(column); });
    connect(cb_2, &QPushButton::clicked, this, &QWidget::close);
    connect(cb_1, &QPushButton::clicked, this, &LoginWindow::login);
}

// The first control of the window's order lies on top; the tab order runs
// dw_1, cb_1, cb_2 (the group box, first in it, is disabled).
void LoginWindow::arrangeControls() {
    const QList<QWidget*> controlOrder = {dw_1, st_4, st_1, cb_2, cb_1, gb_1};
    for (auto it = controlOrder.crbegin(); it != controlOrder.crend(); ++it) (*it)->raise();
    setTabOrder(dw_1, cb_1);
    setTabOrder(cb_1, cb_2);
}

// The account list is read in the background, so that another program's lock
// does not hold the window; a list that could not be read is read again when
// 登录 finds no account chosen.
void LoginWindow::open() {
    dw_1->store().readDropDownsLater();
    dw_1->settransobject(*globals_.sqlca);
    dw_1->insertrow(0);
    accounts_ = new BackgroundRetrieval(dw_1->store(), this);
    connect(accounts_, &BackgroundRetrieval::dropDownsRead, this, [this](const Result& read) {
        if (!read) globals_.messages->message(u"提示"_s, read.error());
    });
    accounts_->startDropDowns();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
    show();
    // Without a window manager nothing else gives the window the keyboard.
    activateWindow();
    dw_1->setfocus();
}

void LoginWindow::itemChanged(const QString& column) {
    if (column == u"pwd"_s && !is_ok) login();
}

void LoginWindow::login() {
    is_ok = true;
    const int row = dw_1->getrow();
    dw_1->accepttext();
    const QString code = dw_1->getitemstring(row, u"name"_s);
    const QString typed = dw_1->getitemstring(row, u"pwd"_s);
    if (code.isEmpty()) {
        globals_.messages->message(u"提示"_s, u"请选择登陆人员"_s);
        accounts_->startDropDowns();
        return;
    }
    const Expected<bool> matches = checkLogin(globals_, code, typed);
    if (!matches || !*matches) {
        globals_.messages->message(
            u"提示"_s, matches ? u"密码不正确"_s : unreadableMessage(matches.failure()));
        is_ok = false;
        return;
    }
    globals_.gs_user = code;
    startChangeHistory(globals_);
    MainFrame* w_main = openFrame_();
    w_main->setpicture(u"background.bmp"_s, true);
    close();
}

}  // namespace pelx
