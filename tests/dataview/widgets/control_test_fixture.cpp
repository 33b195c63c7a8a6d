/*
 * Defines the views and the small database that the control tests work on, and opens controls over
 * them. Constructing the fixture connects to a SQLite file or to a database on the test server,
 * then creates and fills the two tables. A test passes one of the view definitions to open(),
 * which shows a control in a window, binds it to that connection and retrieves where the view asks
 * for it. The message boxes given to the control are either scripted or real modal ones that a
 * timer closes.
 */
#include "control_test_fixture.h"

#include "model/column_builders.h"
#include "ui/qt_message_boxes.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace pelx::test {
namespace {

QList<ColumnDef> itemColumns() {
    ColumnDef dept = typedColumn(u"部门"_s, ValueType::Char, 400, 50);
    dept.edit = EditStyle::DropDownView;
    // The list view comes first, then the column the field shows, then the column it stores: a row
    // holding D1 displays 财务部.
    dept.dropDown = {u"d_dept"_s, u"名称"_s, u"代码"_s};
    ColumnDef password = typedColumn(u"密码"_s, ValueType::Char, 300, 60);
    password.edit = EditStyle::Password;
    password.limit = 0;
    password.storedAsHash = true;
    ColumnDef level = typedColumn(u"级别"_s, ValueType::Char, 200, 70);
    level.edit = EditStyle::DropDownList;
    level.values = {{u"高"_s, u"H"_s}, {u"低"_s, u"L"_s}};
    ColumnDef number = typedColumn(u"序号"_s, ValueType::Long, 200, 0);
    number.visible = false;
    // The order matters: itemsCardView() picks the columns by index, and tests address grid
    // columns by position.
    return {typedColumn(u"编号"_s, ValueType::Char, 300, 10),
            typedColumn(u"名称"_s, ValueType::Char, 400, 20),
            typedColumn(u"金额"_s, ValueType::Decimal, 300, 30),
            typedColumn(u"数量"_s, ValueType::Long, 250, 40),
            dept,
            password,
            level,
            number};
}

ViewDef itemsBase(const QString& name) {
    ViewDef v;
    v.name = name;
    v.table = u"物品"_s;
    v.updateTable = u"物品"_s;
    v.key = u"编号"_s;
    v.columns = itemColumns();
    return v;
}

// Left half: labels at 37, fields at 553; right half: labels at 1554, fields at 2071.
void place(ColumnDef& c, bool left, int y) {
    c.label = c.name + u":"_s;
    // The halves do not overlap: a left label ends at 37 + 498 = 535, before its field at 553, and
    // that field ends at 1531, before the right labels at 1554.
    c.labelRect = {left ? 37 : 1554, y, 498, 60};
    c.field = {left ? 553 : 2071, y, left ? 978 : 384, 60};
    c.border = FieldBorder::Underline;
}

}  // namespace

ViewDef deptListView() {
    ViewDef v;
    v.name = u"d_dept"_s;
    v.table = u"部门"_s;
    v.columns = {typedColumn(u"代码"_s, ValueType::Char, 200, 10),
                 typedColumn(u"名称"_s, ValueType::Char, 300, 20)};
    return v;
}

ViewDef itemsGridView() {
    ViewDef v = itemsBase(u"dw_items"_s);
    v.labelStyle = LabelStyle::Raised;
    return v;
}

ViewDef itemsCardView() {
    ViewDef v = itemsBase(u"dw_card"_s);
    v.layout = Layout::Freeform;
    v.background = Background::ButtonFace;
    v.detailHeight = 400;
    QList<ColumnDef>& c = v.columns;
    // The hidden 序号, c[7], gets no place on the card. The lowest field ends at 232 + 60 = 292,
    // inside the detail height of 400.
    place(c[0], true, 4);     // 编号 10
    place(c[1], true, 76);    // 名称 20
    place(c[2], false, 4);    // 金额 30
    place(c[3], false, 76);   // 数量 40
    place(c[4], true, 152);   // 部门 50
    place(c[5], false, 152);  // 密码 60
    place(c[6], true, 232);   // 级别 70
    // Tab runs 编号, 金额, 名称, 部门, 数量, which is neither the column order nor the order on the card.
    c[0].tabOrder = 10;
    c[2].tabOrder = 20;
    c[1].tabOrder = 30;
    c[4].tabOrder = 40;
    c[3].tabOrder = 50;
    return v;
}

ViewDef loginFormView() {
    ViewDef v;
    v.name = u"dw_form"_s;
    v.layout = Layout::Freeform;
    // Makes open() skip retrieve(); this view names no table to read from.
    v.retrieves = false;
    v.background = Background::ButtonFace;
    v.detailHeight = 272;
    ColumnDef user = typedColumn(u"name"_s, ValueType::Char, 0, 10);
    user.edit = EditStyle::DropDownView;
    user.dropDown = {u"d_dept"_s, u"名称"_s, u"代码"_s};
    user.label = u"登陆用户"_s;
    user.labelRect = {119, 8, 283, 60};
    user.field = {421, 4, 672, 72};
    user.border = FieldBorder::Lowered;
    ColumnDef pwd = typedColumn(u"pwd"_s, ValueType::Char, 0, 20);
    pwd.edit = EditStyle::Password;
    pwd.limit = 0;
    pwd.label = u"登陆密码"_s;
    pwd.labelRect = {119, 140, 283, 60};
    pwd.field = {421, 132, 672, 72};
    pwd.border = FieldBorder::Lowered;
    v.columns = {user, pwd};
    return v;
}

ControlFixture::ControlFixture() {
    QString connectString;
    if (onServer()) {
        server_ = std::make_unique<ServerDatabase>();
        // Problems here and below are only logged, so a test without a working database goes on
        // and fails at its own checks.
        if (!server_->problem().isEmpty()) qWarning("%s", qPrintable(server_->problem()));
        connectString = server_->connectString();
    } else {
        const QString file = environment_.filePath(u"control.db"_s);
        // An empty file is an empty SQLite database; the driver is told not to create one.
        QFile(file).open(QIODevice::WriteOnly);
        connectString = TestEnvironment::connectString(file);
    }
    sqlca_.dbms = u"ODBC"_s;
    sqlca_.autoCommit = false;
    sqlca_.dbParm = u"ConnectString='%1'"_s.arg(connectString);
    if (sqlca_.connect() != 0) qWarning("connect: %s", qPrintable(sqlca_.sqlErrText()));
    // 物品 declares no foreign key to this table, which is what lets A3 carry the unlisted D9.
    run(u"CREATE TABLE 部门 (代码 VARCHAR(50) PRIMARY KEY, 名称 VARCHAR(50))"_s);
    run(u"INSERT INTO 部门 VALUES ('D1', '财务部'), ('D2', '行政部'), ('D3', '仓库')"_s);
    run(u"CREATE TABLE 物品 (编号 VARCHAR(50) PRIMARY KEY, 名称 VARCHAR(50), "
        u"金额 DECIMAL(18,2), 数量 INTEGER, 部门 VARCHAR(50), 密码 VARCHAR(200), "
        u"级别 VARCHAR(50), 序号 INTEGER)"_s);
    // A1 is complete, while A3 has NULL in its amount, quantity, password and level, so both
    // filled and empty fields can be tested.
    run(u"INSERT INTO 物品 VALUES ('A1', '桌子', 12.3, 2, 'D1', 'x', 'H', 1), "
        u"('A2', '椅子', 5, 10, 'D2', NULL, 'L', 2), "
        u"('A3', '柜子', NULL, NULL, 'D9', NULL, NULL, 3)"_s);
}

void ModalMessageBoxes::message(const QString& title, const QString& text) {
    ++count_;
    // Has to come before the box opens: a modal call returns only after the box is closed, so the
    // timer must already be running by then.
    closeWhenShown();
    QtMessageBoxes().message(title, text);
}

int ModalMessageBoxes::ask(const QString& title, const QString& text, Icon icon) {
    ++count_;
    closeWhenShown();
    return QtMessageBoxes().ask(title, text, icon);
}

void ModalMessageBoxes::closeWhenShown() {
    auto* timer = new QTimer;
    // The timer is also the context of the connection, so the lambda goes away together with it.
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not be up at the first tick, or another widget may be the modal one; the
        // timer then tries again 10 ms later.
        if (!box) return;
        box->done(QMessageBox::Ok);
        timer->deleteLater();
    });
    timer->start(10);
}

bool ControlFixture::run(const QString& sql) {
    // With autoCommit off the statement needs its own commit. A failed execute skips the commit,
    // so the logged text belongs to the step that failed.
    if (sqlca_.execute(sql, {}) != 0 || sqlca_.commit() != 0) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(sqlca_.sqlErrText()));
        return false;
    }
    return true;
}

DataViewControl* ControlFixture::open(const ViewDef& definition, QSize size) {
    // Replaces the window of an earlier open() and deletes the control in it, so pointers from
    // that call must not be used afterwards. As the last member, window_ is also destroyed first,
    // while the connection and the message boxes still exist.
    window_ = std::make_unique<QWidget>();
    // Static because the lookup below hands out its address, which must stay valid after open()
    // returns.
    static const ViewDef list = deptListView();
    DataViewServices services;
    services.views = [](const QString& name) { return name == list.name ? &list : nullptr; };
    // Decided once per control: useModalBoxes() has no effect on a control that is already open.
    services.messages = useModal_ ? static_cast<MessageBoxes*>(&modal_) : &messages_;
    auto* control = new DataViewControl(definition, services, window_.get());
    control->setObjectName(u"dw_1"_s);
    auto* layout = new QVBoxLayout(window_.get());
    layout->addWidget(control);
    window_->resize(size);
    window_->show();
    window_->activateWindow();
    // Qt reports no focus widget while no window of the program is active, and the key helpers
    // send their input to the focus widget.
    if (!QTest::qWaitForWindowActive(window_.get())) qWarning("the test window is not active");
    // Must precede retrieve(), which reads through this transaction.
    control->settransobject(sqlca());
    if (definition.retrieves) control->retrieve();
    return control;
}

}  // namespace pelx::test
