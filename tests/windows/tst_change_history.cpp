/*
 * Drives windows with typed text, clicks and menu choices, then compares the rows written to 操作日志
 * with the exact text expected. Each test gets a fixture of its own with a history account set,
 * and a second connection that stands for another desk. The usual path is to open a window, edit
 * its data view, save with cb_4 and read the table back through entries(), which turns each row
 * into one string. The message list is compared as a whole in many places, so it has to be cleared
 * between steps.
 */
#include "control_test_keys.h"
#include "dataview/widgets/data_view_control.h"
#include "text/password_hash.h"
#include "window_fixture.h"
#include "windows/assets/assets_windows.h"
#include "windows/maintenance/list_window_instances.h"
#include "windows/maintenance/maintenance_windows.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Compared with the window's message character for character, including the ASCII question mark.
const QString kAskSave = u"您确定要保存当前信息吗?"_s;
const QString kAskDelete = u"您确定要删除所选记录?"_s;

// Chooses an entry of the context menu of the focused field with the keyboard.
void chooseFromMenu(const QString& text) {
    // Queued before the event is sent, so that it can run inside the menu's own event loop if
    // showing the menu blocks sendEvent. Queued afterwards, it would come too late to choose
    // anything. The text is captured by value, so the lambda does not depend on the caller's
    // string.
    QTimer::singleShot(0, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        // A disabled entry with the right text counts as not found.
        for (QAction* action : menu->actions())
            if (action->text() == text && action->isEnabled()) chosen = action;
        if (!chosen) {
            qWarning("no entry %s", qPrintable(text));
            // An open menu would keep its event loop running and the test would never get past
            // sendEvent.
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The menu belongs to whichever field has the focus, so the caller must have focused the right
    // one.
    QWidget* field = focused();
    const QPoint centre = field->rect().center();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, centre, field->mapToGlobal(centre));
    QApplication::sendEvent(field, &key);
    // Runs the queued choice here if the menu was shown without blocking sendEvent.
    QCoreApplication::processEvents();
}

}  // namespace

// Saves, changes and deletions in the windows: every committed change has one
// entry per row in the change history with the account, the window's title and
// the values before and after; a save refused or rolled back has none; a
// password is never there.
class TstChangeHistory : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test slot, so no test sees another's
    // entries.
    void init();
    void cleanup();

    void employeeAddedChangedDeleted();
    void borrowRecordKeyIsTheNumberAssigned();
    void accountPasswordIsNeverRecorded();
    void passwordChange();
    void saveRefusedForAnotherDesksChange();
    void saveRolledBackAsAWhole();
    void nothingRecordedWithoutAHistoryAccount();
    void assetCardAddedCorrectedDeleted();

private:
    // Drops the messages that opening produced, so that a test compares only those of its own
    // steps.
    void open(const QString& name) {
        f->open(listWindowEntry(name));
        f->messages().clear();
    }
    // The commit is what makes the change visible to the window's connection and ends the locks it
    // took. A failed comparison marks the test as failed but returns only from this helper.
    void otherDesk(const QString& sql) {
        QCOMPARE(other->execute(sql, {}), 0);
        QCOMPARE(other->commit(), 0);
    }
    // The entries in the order written.
    QStringList entries() {
        QStringList texts;
        // One Char type for each of the six selected columns, so the numbers are read as text too.
        for (const Row& row : f->db().rows(
                 u"SELECT 帐号, 窗口, 表名, 键值, 操作, 内容 FROM 操作日志 ORDER BY 编号"_s,
                 QList<ValueType>(6, ValueType::Char))) {
            QStringList values;
            for (const QVariant& value : row)
                values << (value.isValid() ? value.toString() : u"NULL"_s);
            texts << values.join(u'|');
        }
        return texts;
    }
    // Expects the question and the success message and nothing else, so messages left from an
    // earlier step make it fail.
    void save() {
        f->click(u"cb_4"_s);
        QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
        f->messages().clear();
    }

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<Transaction> other;
};

void TstChangeHistory::init() {
    f = std::make_unique<WindowFixture>();
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
    // Entries are written under this account; with it empty nothing is recorded, as
    // nothingRecordedWithoutAHistoryAccount checks.
    f->globals().sqlca->historyAccount = u"admin"_s;
    QString error;
    other = test::connect(f->db().connectString(), &error);
    QVERIFY2(other, qPrintable(error));
}

void TstChangeHistory::cleanup() {
    // The second connection closes before the fixture whose database it uses goes away.
    other.reset();
    f.reset();
}

void TstChangeHistory::employeeAddedChangedDeleted() {
    open(u"w_yggl"_s);
    f->click(u"cb_1"_s);
    typeText(u"LX0001"_s);
    f->type(1, u"姓名"_s, u"张三"_s);
    f->type(1, u"职位"_s, u"会计"_s);
    pressKey(Qt::Key_Return);
    save();
    const QString added =
        u"admin|员工管理|员工信息|LX0001|增加|[{\"列\":\"编号\",\"新值\":\"LX0001\"},"
        u"{\"列\":\"姓名\",\"新值\":\"张三\"},{\"列\":\"职位\",\"新值\":\"会计\"}]"_s;
    // 部门 was left empty and is missing from the entry of an added row, whereas the deletion
    // further down lists it with null.
    QCOMPARE(entries(), QStringList{added});

    f->click(u"cb_3"_s);
    f->type(1, u"职位"_s, u"出纳"_s);
    pressKey(Qt::Key_Return);
    save();
    // A change lists just the columns that differ, here 职位 alone, with both values.
    const QString changed =
        u"admin|员工管理|员工信息|LX0001|修改|[{\"列\":\"职位\",\"原值\":\"会计\","
        u"\"新值\":\"出纳\"}]"_s;
    QCOMPARE(entries(), (QStringList{added, changed}));

    // Makes row 1 the current row before the delete button is clicked.
    f->dw_1()->setrow(1);
    f->click(u"cb_2"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskDelete, u"删除成功"_s}));
    const QString deleted =
        u"admin|员工管理|员工信息|LX0001|删除|[{\"列\":\"编号\",\"原值\":\"LX0001\"},"
        u"{\"列\":\"姓名\",\"原值\":\"张三\"},{\"列\":\"部门\",\"原值\":null},"
        u"{\"列\":\"职位\",\"原值\":\"出纳\"}]"_s;
    QCOMPARE(entries(), (QStringList{added, changed, deleted}));

    const QList<Row> times = f->db().rows(u"SELECT 时间 FROM 操作日志"_s, {ValueType::Char});
    for (const Row& row : times) {
        // The first 19 characters are the length of yyyy-MM-dd HH:mm:ss; anything after the
        // seconds is cut off, as the format would not match it.
        const QDateTime time =
            QDateTime::fromString(row.value(0).toString().left(19), u"yyyy-MM-dd HH:mm:ss"_s);
        QVERIFY2(time.isValid(), qPrintable(row.value(0).toString()));
        QVERIFY(qAbs(time.secsTo(QDateTime::currentDateTime())) < 3600);
    }
}

// The row as the database holds it: the number it gave the row, a date the row
// started with.
void TstChangeHistory::borrowRecordKeyIsTheNumberAssigned() {
    // The table already holds a row when the window opens, so the new one is addressed through
    // rowcount() and its key is looked up by its 备注.
    otherDesk(u"insert into 借还记录 (员工姓名) values ('刘洋')"_s);
    open(u"w_zcjh"_s);
    f->click(u"cb_1"_s);
    f->type(f->dw_1()->rowcount(), u"备注"_s, u"笔记本"_s);
    pressKey(Qt::Key_Return);
    save();
    const QString key =
        f->db().texts(u"select 编号 from 借还记录 where 备注 = '笔记本'"_s).value(0);
    QVERIFY(!key.isEmpty());
    // %1 stands twice in the text, as the entry's key and as the value of 编号, and the one arg call
    // fills both.
    QCOMPARE(
        entries(),
        QStringList{u"admin|资产借还记录|借还记录|%1|增加|[{\"列\":\"借用日期\",\"新值\":"
                    u"\"%2\"},{\"列\":\"备注\",\"新值\":\"笔记本\"},{\"列\":\"编号\","
                    u"\"新值\":\"%1\"}]"_s.arg(key, QDate::currentDate().toString(Qt::ISODate))});
}

void TstChangeHistory::accountPasswordIsNeverRecorded() {
    open(u"w_yhwh"_s);
    f->click(u"cb_1"_s);
    typeText(u"u1"_s);
    f->type(2, u"用户名"_s, u"张三"_s);
    f->type(2, u"密码"_s, u"s3cret"_s);
    pressKey(Qt::Key_Return);
    save();
    f->click(u"cb_3"_s);
    f->type(2, u"密码"_s, u"an0ther"_s);
    pressKey(Qt::Key_Return);
    save();
    // The password column shows the fixed word 已修改 in both entries, and the change carries no old
    // value for it.
    QCOMPARE(entries(),
             (QStringList{u"admin|用户维护|用户管理|u1|增加|[{\"列\":\"编号\",\"新值\":\"u1\"},"
                          u"{\"列\":\"用户名\",\"新值\":\"张三\"},{\"列\":\"密码\",\"新值\":"
                          u"\"已修改\"},{\"列\":\"权限\",\"新值\":\"管理员\"}]"_s,
                          u"admin|用户维护|用户管理|u1|修改|[{\"列\":\"密码\",\"新值\":"
                          u"\"已修改\"}]"_s}));
    // Shows that the second password did reach the table, so its absence from the entries is not
    // due to a save that stored nothing.
    const QString hash = f->db().texts(u"select 密码 from 用户管理 where 编号 = 'u1'"_s).value(0);
    QVERIFY(verifyPassword(hash, u"an0ther"_s));
    for (const QString& entry : entries()) {
        QVERIFY(!entry.contains(u"$argon2"_s));
        QVERIFY(!entry.contains(u"s3cret"_s) && !entry.contains(u"an0ther"_s));
    }
}

void TstChangeHistory::passwordChange() {
    // Stores a known password for the window to check the old one against. The single entry
    // expected below also shows that this direct update adds none, although it runs on the
    // transaction that has the history account.
    QCOMPARE(f->db().sqlca().execute(u"update 用户管理 set 密码 = ? where 编号 = 'admin'"_s,
                                     {{ValueType::Char, hashPassword(u"old pass"_s)}}),
             0);
    QCOMPARE(f->db().sqlca().commit(), 0);
    WindowCatalog catalog = maintenanceWindows();
    f->open(*findWindow(catalog, u"w_xgmm"_s));
    f->window()->findChild<QLineEdit*>(u"sle_1"_s)->setText(u"old pass"_s);
    f->window()->findChild<QLineEdit*>(u"sle_2"_s)->setText(u"new pass"_s);
    f->window()->findChild<QLineEdit*>(u"sle_3"_s)->setText(u"new pass"_s);
    f->messages().clear();
    f->click(u"cb_1"_s);
    QCOMPARE(f->messages().texts(), QStringList{u"密码修改成功"_s});
    QCOMPARE(entries(), QStringList{u"admin|密码修改|用户管理|admin|修改|[{\"列\":\"密码\","
                                    u"\"新值\":\"已修改\"}]"_s});
    // Both passwords contain "pass", so one check covers the old and the new.
    QVERIFY(!entries().first().contains(u"pass"_s));
}

void TstChangeHistory::saveRefusedForAnotherDesksChange() {
    otherDesk(
        u"insert into 员工信息 values ('LX0001', '张三', NULL, NULL), "
        u"('LX0002', '李四', NULL, NULL)"_s);
    open(u"w_yggl"_s);
    // Runs after the window has read its rows, so the window now holds an outdated 姓名 for LX0001.
    otherDesk(u"update 员工信息 set 姓名 = '张山' where 编号 = 'LX0001'"_s);
    // The order of the rows is not assumed. With LX0001 in row 1, 3 - row gives 2 for LX0002, and
    // the other way round.
    int row = f->dw_1()->getitemstring(1, u"编号"_s) == u"LX0001"_s ? 1 : 2;
    f->click(u"cb_3"_s);
    // This edit conflicts with nothing, yet it must leave no entry either, because the save is
    // refused as a whole.
    f->type(3 - row, u"职位"_s, u"主管"_s);
    f->type(row, u"姓名"_s, u"章"_s);
    pressKey(Qt::Key_Return);
    f->click(u"cb_4"_s);
    QCOMPARE(
        f->messages().texts(),
        (QStringList{kAskSave,
                     u"保存失败\n第%1行已被其他用户修改或删除，请重新检索后再保存"_s.arg(row)}));
    QCOMPARE(entries(), QStringList());
}

// The new row LX0002 may go in before LX0001 is refused: neither is there.
void TstChangeHistory::saveRolledBackAsAWhole() {
    otherDesk(u"insert into 员工信息 values ('LX0001', '张三', NULL, NULL)"_s);
    open(u"w_yggl"_s);
    f->click(u"cb_1"_s);
    typeText(u"LX0002"_s);
    f->click(u"cb_1"_s);
    typeText(u"LX0001"_s);
    pressKey(Qt::Key_Return);
    f->click(u"cb_4"_s);
    // Compares the first two lines and ignores any further detail. value(1) gives an empty string
    // if the second message is missing, so the comparison fails instead of reading past the end.
    QCOMPARE(f->messages().texts().value(1).section(u'\n', 0, 1),
             u"保存失败\n编号“LX0001”已经存在"_s);
    QCOMPARE(entries(), QStringList());
    QCOMPARE(f->db().texts(u"select 编号 from 员工信息"_s), QStringList{u"LX0001"_s});

    // corrected, both rows go in, each once
    f->messages().clear();
    // Row 1 is the stored LX0001, row 2 the new LX0002 and row 3 the duplicate. Row 2 is not
    // touched again: it must still count as new after the failed save.
    f->type(3, u"编号"_s, u"LX0003"_s);
    pressKey(Qt::Key_Return);
    save();
    QCOMPARE(entries(),
             (QStringList{u"admin|员工管理|员工信息|LX0002|增加|[{\"列\":\"编号\",\"新值\":"
                          u"\"LX0002\"}]"_s,
                          u"admin|员工管理|员工信息|LX0003|增加|[{\"列\":\"编号\",\"新值\":"
                          u"\"LX0003\"}]"_s}));
}

void TstChangeHistory::nothingRecordedWithoutAHistoryAccount() {
    // The save below still has to succeed; just the entries are left out.
    f->globals().sqlca->historyAccount.clear();
    open(u"w_yggl"_s);
    f->click(u"cb_1"_s);
    typeText(u"LX0001"_s);
    pressKey(Qt::Key_Return);
    save();
    QCOMPARE(f->db().texts(u"select 编号 from 员工信息"_s), QStringList{u"LX0001"_s});
    QCOMPARE(entries(), QStringList());
}

// The card's own entries record a correction and a deletion (with every column);
// a new card the rate the table gave it.
void TstChangeHistory::assetCardAddedCorrectedDeleted() {
    // Replaces the fixture made by init, so the history account has to be set again. The second
    // connection was made from the old fixture's database and is not used in this test.
    f = std::make_unique<WindowFixture>(true);
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
    f->globals().sqlca->historyAccount = u"admin"_s;
    f->open(*findWindow(assetWindows(), u"w_pelxk"_s));
    f->messages().clear();
    f->dw_1()->setcolumn(u"固定资产名称"_s);
    f->dw_1()->setfocus();
    // Read before the edit, since the expected entry needs the old name.
    const QString asset = f->dw_1()->getitemstring(1, u"固定资产编号"_s);
    const QString name = f->dw_1()->getitemstring(1, u"固定资产名称"_s);
    typeText(u"激光打印机"_s);
    // No Return was pressed after typing, so the menu entry has to pick up text still being
    // edited.
    chooseFromMenu(u"保存对此卡片的修改"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    QCOMPARE(entries(),
             QStringList{u"admin|固定资产卡片|固定资产|%1|修改|[{\"列\":\"固定资产名称\","
                         u"\"原值\":\"%2\",\"新值\":\"激光打印机\"}]"_s.arg(asset, name)});

    f->messages().clear();
    chooseFromMenu(u"删除此卡片"_s);
    QCOMPARE(f->messages().texts(), (QStringList{u"您确定要删除吗?"_s, u"删除成功"_s}));
    QStringList written = entries();
    QCOMPARE(written.size(), 2);
    QVERIFY2(
        written.at(1).startsWith(u"admin|固定资产卡片|固定资产|%1|删除|[{\"列\":\"固定资产编号\","
                                 u"\"原值\":\"%1\"},{\"列\":\"固定资产名称\",\"原值\":"
                                 u"\"激光打印机\"}"_s.arg(asset)),
        qPrintable(written.at(1)));
    // Counts one object per column, which proves that the deletion lists the whole card and not
    // just the columns with a visible change.
    QCOMPARE(written.at(1).count(u"{\"列\":"_s), 20);
    QVERIFY(!written.at(1).contains(u"新值"_s));

    f->messages().clear();
    f->click(u"cb_1"_s);
    // The new card's row is taken from getrow() after the click, not assumed.
    const int added = f->dw_1()->getrow();
    f->type(added, u"固定资产编号"_s, u"NEW1"_s);
    f->type(added, u"固定资产名称"_s, u"打印机"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    written = entries();
    QCOMPARE(written.size(), 3);
    QVERIFY2(
        written.at(2).startsWith(u"admin|固定资产卡片|固定资产|NEW1|增加|[{\"列\":\"固定资产编号\","
                                 u"\"新值\":\"NEW1\"},{\"列\":\"固定资产名称\",\"新值\":"
                                 u"\"打印机\"}"_s),
        qPrintable(written.at(2)));
    // The test never types 折旧率, yet the entry has to show it.
    QVERIFY2(written.at(2).contains(u"{\"列\":\"折旧率\",\"新值\":\"0.05\"}"_s),
             qPrintable(written.at(2)));
    // An added row has no earlier values, just as the deletion above has no new ones.
    QVERIFY(!written.at(2).contains(u"原值"_s));
}

QTEST_MAIN(TstChangeHistory)
#include "tst_change_history.moc"
