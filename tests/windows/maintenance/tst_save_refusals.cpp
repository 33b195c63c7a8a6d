/*
 * Runs list windows through simulated clicks and keys and compares the complete run of message
 * boxes with the expected texts. Two tests have the database refuse a save or a deletion; the
 * third has the grid refuse a typed value before any save. init builds a new fixture for each test
 * and open empties the message record, so a comparison sees what the test's own steps caused.
 * After a refusal the tests also check that the user's work is still there to correct or retry.
 */
#include "control_test_keys.h"
#include "dataview/widgets/data_view_control.h"
#include "support/lock_holder.h"
#include "window_fixture.h"
#include "windows/maintenance/list_window_instances.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QString kAskSave = u"您确定要保存当前信息吗?"_s;
const QString kAskDelete = u"您确定要删除所选记录?"_s;
const QString kBusy = u"数据库正被其他程序使用，请稍后再试"_s;

}  // namespace

// What "保存失败" and "删除失败" say below their first line, and how a refused
// number or date names its field, in the list windows on a delivered register.
class TstSaveRefusals : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void employeeCodeAlreadyThere();
    void lockedDeleteSaysWhyAndStaysPending_data();
    void lockedDeleteSaysWhyAndStaysPending();
    void refusedGridValueNamesItsColumn_data();
    void refusedGridValueNamesItsColumn();

private:
    std::unique_ptr<WindowFixture> f;
    void open(const QString& name) {
        f->open(listWindowEntry(name));
        f->messages().clear();
    }
};

void TstSaveRefusals::init() {
    f = std::make_unique<WindowFixture>();
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
}

void TstSaveRefusals::cleanup() {
    f.reset();
}

// LX0001 is saved first, then two new rows go into one save: LX0002, which is fine by itself, and
// a second LX0001.
void TstSaveRefusals::employeeCodeAlreadyThere() {
    open(u"w_yggl"_s);
    f->click(u"cb_1"_s);
    typeText(u"LX0001"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    f->messages().clear();
    f->click(u"cb_1"_s);
    typeText(u"LX0002"_s);
    f->click(u"cb_1"_s);
    typeText(u"LX0001"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(
        f->messages().texts(),
        (QStringList{kAskSave, u"保存失败\n编号“LX0001”已经存在\n"_s +
                                   test::duplicateKeyText(u"员工信息"_s, u"编号"_s, u"LX0001"_s)}));
    // One saved row and two pending ones make 3. The register still holds LX0001 alone, so the
    // refused save must not leave LX0002 behind.
    QCOMPARE(f->dw_1()->rowcount(), 3);
    QCOMPARE(f->db().texts(u"select 编号 from 员工信息"_s), QStringList{u"LX0001"_s});
    QVERIFY(f->button(u"cb_4"_s)->isEnabled());
}

void TstSaveRefusals::lockedDeleteSaysWhyAndStaysPending_data() {
    QTest::addColumn<int>("lock");
    QTest::addColumn<QString>("driverText");
    // A writer keeps the row from being deleted; a reader keeps the commit from completing.
    QTest::newRow("another program writing")
        << int(LockHolder::Writing) << u"[SQLite]database is locked (5)"_s;
    QTest::newRow("another program reading")
        << int(LockHolder::Reading) << u"[SQLite]database is locked"_s;
}

void TstSaveRefusals::lockedDeleteSaysWhyAndStaysPending() {
    // The lock is taken on the register's own file, so the test needs a register that is one.
    PELX_FILE_ONLY();
    QFETCH(int, lock);
    QFETCH(QString, driverText);
    open(u"w_lbbh"_s);
    // Read before the click, while row 1 is sure to be the row that cb_2 deletes.
    const QString code = f->dw_1()->getitemstring(1, u"类别编号"_s);
    f->dw_1()->setrow(1);
    LockHolder other(f->db().file(), LockHolder::Kind(lock));
    QVERIFY2(other.holding(), qPrintable(other.error()));
    f->click(u"cb_2"_s);
    QCOMPARE(f->messages().texts(),
             (QStringList{kAskDelete, u"删除失败\n"_s + kBusy + u'\n' + driverText}));
    // Released before the select, so that the lock itself cannot refuse the read.
    other.release();
    QVERIFY(f->db().texts(u"select 类别编号 from 类别编号"_s).contains(code));
    // The row is still in the register, yet its deletion stays counted as pending in the store.
    QCOMPARE(f->dw_1()->store().deletedCount(), 1);
}

void TstSaveRefusals::refusedGridValueNamesItsColumn_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("amount") << u"资产原值"_s << u"12a"_s << u"资产原值：请输入有效的数字"_s;
    // 2.5 is a valid number but not a whole one, so this row checks the integer rule, not the
    // number rule that 12a breaks.
    QTest::newRow("years") << u"可使用年限"_s << u"2.5"_s << u"可使用年限：请输入整数"_s;
    QTest::newRow("date") << u"减少日期"_s << u"2026-13-01"_s
                          << u"减少日期：请输入有效的日期(yyyy-mm-dd)"_s;
}

void TstSaveRefusals::refusedGridValueNamesItsColumn() {
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    open(u"w_zclx"_s);
    f->click(u"cb_1"_s);
    typeText(u"ZL01"_s);
    f->type(1, column, typed);
    pressKey(Qt::Key_Return);
    QCOMPARE(f->messages().texts(), QStringList{refusal});
    // The refused text must stay in the focused field for correction, not be replaced by the old
    // value.
    QCOMPARE(focusedText(), typed);
}

QTEST_MAIN(TstSaveRefusals)
#include "tst_save_refusals.moc"
