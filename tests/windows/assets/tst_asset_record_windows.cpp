/*
 * Opens windows as a user would and checks the control, the messages and the stored tables against
 * each other. Single-window tests go through the fixture, which opens a window and clicks its
 * buttons; menu tests build a MainFrame over the same fixture's globals. Message answers are
 * queued before the action that asks, and the texts shown are compared afterwards. The 借还记录 rows
 * are read back with a separate select, so what the window shows is not taken as proof of what was
 * stored.
 */
#include "control_test_keys.h"
#include "dataview/widgets/data_view_control.h"
#include "frame/main_frame.h"
#include "frame/main_menu.h"
#include "model/view_catalog.h"
#include "text/runtime_functions.h"
#include "ui/window_units.h"
#include "window_fixture.h"
#include "windows/assets/assets_windows.h"
#include "windows/maintenance/list_window_instances.h"
#include "windows/maintenance/maintenance_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// One 借还记录 row as the table holds it, apart from the window's copy.
struct Borrowing {
    int number;
    QString remark;
    QString returned;
};

// The type list pairs with the selected columns by position, and so do value(0) to value(2) below;
// a column added to the select needs its type and its index too. The select has no order, so
// callers check that there is one row before they take the first.
QList<Borrowing> borrowings(WindowFixture& f) {
    QList<Borrowing> all;
    for (const Row& row : f.db().rows(u"select 编号, 备注, 归还 from 借还记录"_s,
                                      {ValueType::Long, ValueType::Char, ValueType::Char}))
        all.append({row.value(0).toInt(), row.value(1).toString(), row.value(2).toString()});
    return all;
}

}  // namespace

// The asset movement and borrow/return windows, and every window of the two
// groups opened from the frame's menu.
class TstAssetRecordWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void instancesWriteTheirTables();
    void menuOpensEveryWindow_data();
    void menuOpensEveryWindow();
    void exitAsksEverySheet();
    void movementStartsToday();
    void borrowingKeepsItsNumberAndRemark();
    void borrowingSavedThenDeleted();

private:
    // Made anew by init() and dropped by cleanup(), so rows saved by one test are not there for
    // the next.
    std::unique_ptr<WindowFixture> f;
};

void TstAssetRecordWindows::init() {
    f = std::make_unique<WindowFixture>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs on a database
    // that did not open.
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
}

void TstAssetRecordWindows::cleanup() {
    f.reset();
}

// Checks the instance list against the view catalogue: the table an instance names must be the one
// its view updates, or the window would save somewhere else than it claims.
void TstAssetRecordWindows::instancesWriteTheirTables() {
    QCOMPARE(listWindowInstances().size(), 12);
    QStringList withoutSetcolumn;
    for (const ListWindowDef& instance : listWindowInstances()) {
        const ViewDef* view = findView(instance.view);
        // The view is dereferenced next, so an unknown view name has to end the test here, with
        // that name as the message.
        QVERIFY2(view, qPrintable(instance.view));
        QCOMPARE(view->updateTable, instance.table);
        if (!instance.addSetsColumn) withoutSetcolumn << instance.name;
    }
    // Compared as an ordered list, so moving one of these six within the instance list fails the
    // test as well as changing its addSetsColumn.
    QCOMPARE(withoutSetcolumn, (QStringList{u"w_bmwh"_s, u"w_zjfs"_s, u"w_syzk"_s, u"w_zjff"_s,
                                            u"w_jsyy"_s, u"w_zjlb"_s}));
}

// Sizes are given in window units, not pixels; the test converts them with unitsToPixels() before
// comparing.
void TstAssetRecordWindows::menuOpensEveryWindow_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    const QList<std::tuple<QString, QString, QString, QSize>> rows = {
        {u"m_类别编号"_s, u"w_lbbh"_s, u"类别编号"_s, {1751, 1852}},
        {u"m_类别名称"_s, u"w_lbmc"_s, u"类别名称"_s, {1751, 1852}},
        {u"m_使用部门"_s, u"w_bmwh"_s, u"部门维护"_s, {1751, 1852}},
        {u"m_增加方式"_s, u"w_zjfs"_s, u"增加方式"_s, {1751, 1852}},
        {u"m_使用状况"_s, u"w_syzk"_s, u"使用状况"_s, {1751, 1852}},
        {u"m_折旧方法"_s, u"w_zjff"_s, u"折旧方法"_s, {1751, 1852}},
        {u"m_减少原因"_s, u"w_jsyy"_s, u"减少原因"_s, {1751, 1852}},
        {u"m_折旧费类别"_s, u"w_zjlb"_s, u"折旧费类别"_s, {1751, 1852}},
        {u"m_用户管理"_s, u"w_yhwh"_s, u"用户维护"_s, {2066, 1852}},
        {u"m_密码修改"_s, u"w_xgmm"_s, u"修改密码"_s, {1280, 812}},
        {u"m_员工管理"_s, u"w_yggl"_s, u"员工管理"_s, {2075, 1852}},
        {u"m_固定资产卡片"_s, u"w_pelxk"_s, u"固定资产卡片"_s, {2839, 1480}},
        {u"m_资产流向"_s, u"w_zclx"_s, u"资产流向"_s, {4137, 1852}},
        {u"m_资产借还记录"_s, u"w_zcjh"_s, u"资产借还记录"_s, {2802, 1852}},
    };
    // The window's name is the row's tag, so a failure tells which window it was.
    for (const auto& [item, window, title, size] : rows)
        QTest::newRow(qPrintable(window)) << item << window << title << size;
}

void TstAssetRecordWindows::menuOpensEveryWindow() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    // The two catalogues are joined because the menu entries under test lead to windows of both
    // groups.
    MainFrame frame(f->globals(), maintenanceWindows() + assetWindows(), u"x"_s);
    // The frame is on the stack here; deleting itself on close would free memory that was never
    // allocated with new.
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    frame.open();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.menu()->entry(item)->trigger();
    // The sheet just opened is expected to be the active one. Without a sheet this is null, hence
    // the check before it is used.
    QMdiSubWindow* sheet = frame.clientArea()->activeSubWindow();
    QVERIFY(sheet);
    QCOMPARE(sheet->widget()->objectName(), window);
    QCOMPARE(sheet->windowTitle(), title);
    QCOMPARE(sheet->size(), unitsToPixels(size));
    // A sheet can be closed from its title bar but neither minimized nor maximized.
    const Qt::WindowFlags flags = sheet->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(f->messages().shown().isEmpty());
}

// "退出" asks each sheet with pending changes, naming it; No on any keeps the
// program. A sheet's own close asks without a name.
void TstAssetRecordWindows::exitAsksEverySheet() {
    // On the heap, unlike in the menu test, because this frame deletes itself when it closes; the
    // QPointer turns null at that moment and proves it.
    auto* frame = new MainFrame(f->globals(), maintenanceWindows() + assetWindows(), u"x"_s);
    QPointer<MainFrame> alive = frame;
    frame->open();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    // Three sheets are opened, and cb_1 is clicked in the first two to leave a change pending
    // there.
    for (const QString& item : {u"m_类别编号"_s, u"m_员工管理"_s, u"m_资产流向"_s}) {
        frame->menu()->entry(item)->trigger();
        if (item == u"m_资产流向"_s) continue;  // opened, nothing pending
        auto* dw = frame->clientArea()->activeSubWindow()->widget()->findChild<DataViewControl*>(
            u"dw_1"_s);
        dw->parentWidget()->findChild<QPushButton*>(u"cb_1"_s)->click();
    }
    const QString discard = u"数据已修改但未保存，确定放弃修改并关闭吗？"_s;
    const QString discardLbbh = u"“类别编号”的数据已修改但未保存，确定放弃修改并关闭吗？"_s;
    const QString discardYggl = u"“员工管理”的数据已修改但未保存，确定放弃修改并关闭吗？"_s;
    // Answers are used in the order of the questions: 1 gives up the changes of 类别编号, 2 keeps 员工管理
    // and so stops the exit.
    f->messages().answer({1, 2});
    frame->menu()->entry(u"m_退出"_s)->trigger();
    QCOMPARE(f->messages().texts(), (QStringList{discardLbbh, discardYggl}));
    QVERIFY(alive);
    // Of three sheets, 类别编号 has closed before the exit was stopped. 员工管理, whose question was
    // refused, is now the active one although 资产流向 was opened after it.
    QCOMPARE(frame->clientArea()->subWindowList().size(), 2);
    QMdiSubWindow* yggl = frame->clientArea()->activeSubWindow();
    QCOMPARE(yggl->widget()->objectName(), u"w_yggl"_s);

    // the one left is asked by its own close box as before
    f->messages().clear();
    f->messages().answer({2});
    QVERIFY(!yggl->close());
    QCOMPARE(f->messages().texts(), QStringList{discard});
    f->messages().clear();
    f->messages().answer({2});
    // Closing the frame itself asks the same named question as "退出", and a refusal again keeps it
    // open.
    QVERIFY(!frame->close());
    QCOMPARE(f->messages().texts(), QStringList{discardYggl});
    f->messages().clear();
    f->messages().answer({1});
    QVERIFY(frame->close());
    QCOMPARE(f->messages().texts(), QStringList{discardYggl});
    // The frame is deleted through a deferred-delete event, which stays queued until it is
    // delivered; without this call the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
}

void TstAssetRecordWindows::movementStartsToday() {
    f->open(*findWindow(assetWindows(), u"w_zclx"_s));
    f->click(u"cb_1"_s);
    DataViewControl* dw = f->dw_1();
    QCOMPARE(dw->getitemdate(1, u"日期"_s), today());
    // typeText() writes to whatever has the focus, so the new row must have put it in column 1
    // first.
    QCOMPARE(dw->getcolumn(), 1);
    typeText(u"LX01"_s);
    f->type(1, u"减少原因"_s, QString());
    // Column 12's drop-down must offer as many rows as the table 减少原因 has.
    QCOMPARE(dw->store().dropDownStore(12)->rowCount(),
             f->db().texts(u"select 减少原因 from 减少原因"_s).size());
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    // Comparing with a one-item list also proves that a single movement was stored.
    QCOMPARE(f->db().texts(u"select 日期 from 资产流向"_s),
             QStringList{today().toString(Qt::ISODate)});
}

void TstAssetRecordWindows::borrowingKeepsItsNumberAndRemark() {
    f->open(*findWindow(assetWindows(), u"w_zcjh"_s));
    DataViewControl* dw = f->dw_1();
    f->click(u"cb_1"_s);
    QCOMPARE(dw->getitemdate(1, u"借用日期"_s), today());
    // The number column is not visible, so the user cannot enter it.
    QVERIFY(!dw->describe(u"编号.Visible"_s).startsWith(u'1'));
    // The quote, the semicolon and the percent sign mean something in SQL; the remark must come
    // back unchanged.
    f->type(1, u"备注"_s, u"借给'王'; 100%"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    const QList<Borrowing> saved = borrowings(*f);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().remark, u"借给'王'; 100%"_s);
    // The number was not typed, yet after saving the row has to hold the one in the table, since
    // the second save and the deletion must find that row again.
    QCOMPARE(dw->store().item(1, dw->store().columnNumber(u"编号"_s)).toInt(),
             saved.first().number);

    f->click(u"cb_3"_s);
    f->type(1, u"归还"_s, u"是"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    f->click(u"cb_5"_s);
    // The window may finish closing only after more events have run, so this waits instead of
    // checking once.
    QTRY_VERIFY(!f->isOpen());

    f->open(*findWindow(assetWindows(), u"w_zcjh"_s));
    QCOMPARE(f->dw_1()->rowcount(), 1);
    const QList<Borrowing> again = borrowings(*f);
    QCOMPARE(again.size(), 1);
    // One row with the old number shows that the second save updated the record and did not add
    // another.
    QCOMPARE(again.first().number, saved.first().number);
    QCOMPARE(again.first().remark, u"借给'王'; 100%"_s);
    QCOMPARE(again.first().returned, u"是"_s);
    QCOMPARE(f->dw_1()->getitemstring(1, u"备注"_s), u"借给'王'; 100%"_s);
}

void TstAssetRecordWindows::borrowingSavedThenDeleted() {
    f->open(*findWindow(assetWindows(), u"w_zcjh"_s));
    for (const QString& remark : {u"一"_s, u"二"_s}) {
        f->click(u"cb_1"_s);
        // A new row comes last, so rowcount() is the row just added.
        f->type(f->dw_1()->rowcount(), u"备注"_s, remark);
    }
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    f->dw_1()->setrow(1);
    f->click(u"cb_2"_s);
    // No click on cb_4 follows: the deletion is written by cb_2 itself.
    QCOMPARE(f->messages().lastText(), u"删除成功"_s);
    const QList<Borrowing> left = borrowings(*f);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().remark, u"二"_s);
}

QTEST_MAIN(TstAssetRecordWindows)
#include "tst_asset_record_windows.moc"
