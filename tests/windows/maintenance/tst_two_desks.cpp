/*
 * Plays two users of one register: the window under test and a second connection, other, that
 * commits its statements directly. init stores three rows through other and opens the window, so a
 * later otherDesk call makes the window's retrieved values out of date. The tests then edit or
 * delete through the window and compare the messages, the pending rows and the stored values.
 */
#include "control_test_keys.h"
#include "dataview/widgets/data_view_control.h"
#include "window_fixture.h"
#include "windows/maintenance/list_window_instances.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QString kAskSave = u"您确定要保存当前信息吗?"_s;
const QString kAskDelete = u"您确定要删除所选记录?"_s;
const QString kEditing = u"0011 取消"_s;

// The row is the number in the grid, counted from 1, not the employee's code.
QString changedMeanwhile(int row) {
    return u"第%1行已被其他用户修改或删除，请重新检索后再保存"_s.arg(row);
}

}  // namespace

// 员工管理 on one desk while another desk saves to the same register: the second
// save of a value the first changed is refused with its reason and keeps every
// pending row; a change to another column of the row is saved beside it.
class TstTwoDesks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sameNameChangedOnBoth();
    void otherColumnsChangedOnBoth();
    void rowChangedThenDeletedHere();
    void rowDeletedThenChangedHere();

private:
    // Another desk's statement, committed.
    void otherDesk(const QString& sql) {
        QCOMPARE(other->execute(sql, {}), 0);
        // Without the commit the window's own connection would not see the change, and the two
        // desks would not conflict.
        QCOMPARE(other->commit(), 0);
    }
    QString stored(const QString& column, const QString& code) {
        return f->db()
            .texts(u"select %1 from 员工信息 where 编号 = '%2'"_s.arg(column, code))
            .value(0);
    }
    // Grid rows count from 1, so 0 is free to mean that the code was not found.
    int rowOf(const QString& code) const {
        for (int row = 1; row <= f->dw_1()->rowcount(); ++row)
            if (f->dw_1()->getitemstring(row, u"编号"_s) == code) return row;
        return 0;
    }
    void modify(int row, const QString& column, const QString& text) {
        // cb_3 both starts and cancels editing. Clicking it again for a second change would drop
        // the first, so it is clicked just when editing is not yet on.
        if (f->buttons() != kEditing) f->click(u"cb_3"_s);
        f->type(row, column, text);
    }

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<Transaction> other;
};

void TstTwoDesks::init() {
    f = std::make_unique<WindowFixture>();
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
    QString error;
    other = test::connect(f->db().connectString(), &error);
    QVERIFY2(other, qPrintable(error));
    // Stored before the window opens. The tests address rows by number in this order, with LX0001
    // as row 1.
    otherDesk(
        u"insert into 员工信息 values ('LX0001', '张三', '财务部', '会计'), "
        u"('LX0002', '李四', NULL, NULL), ('LX0003', '王五', '行政部', NULL)"_s);
    f->open(listWindowEntry(u"w_yggl"_s));
    f->messages().clear();
}

void TstTwoDesks::cleanup() {
    // The second connection is closed before the fixture that owns the register.
    other.reset();
    f.reset();
}

void TstTwoDesks::sameNameChangedOnBoth() {
    // Comes after the window's retrieval, so the window still holds the earlier name as the
    // original value.
    otherDesk(u"update 员工信息 set 姓名 = '张山' where 编号 = 'LX0001'"_s);
    // Row 3 has no conflict. It is edited along with row 1 to show that one refused row holds back
    // the whole save.
    modify(3, u"职位"_s, u"主管"_s);
    modify(1, u"姓名"_s, u"章"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存失败\n"_s + changedMeanwhile(1)}));

    DataViewControl* dw = f->dw_1();
    const QString typedName = dw->getitemstring(1, u"姓名"_s);
    const QString typedPost = dw->getitemstring(3, u"职位"_s);
    QVERIFY(typedName.contains(u"章"_s));
    QVERIFY(typedPost.contains(u"主管"_s));
    QCOMPARE(dw->store().modifiedCount(), 2);
    QCOMPARE(f->buttons(), kEditing);
    QCOMPARE(stored(u"姓名"_s, u"LX0001"_s), u"张山"_s);
    // The post typed in row 3 was not stored, though nobody else had touched that row.
    QCOMPARE(stored(u"职位"_s, u"LX0003"_s), QString());

    // a second try is refused the same way; a retrieval shows the register
    f->messages().clear();
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存失败\n"_s + changedMeanwhile(1)}));
    QCOMPARE(dw->getitemstring(1, u"姓名"_s), typedName);
    f->click(u"cb_3"_s);  // the server may give the rows in another order
    const int first = rowOf(u"LX0001"_s);
    QCOMPARE(dw->getitemstring(first, u"姓名"_s), u"张山"_s);
    // The retrieval also dropped the pending post of row 3, so the next save contains the new name
    // alone.
    QCOMPARE(dw->getitemstring(rowOf(u"LX0003"_s), u"职位"_s), QString());
    f->messages().clear();
    // The name is now edited from the other desk's value, so the same kind of change that was
    // refused twice goes through.
    modify(first, u"姓名"_s, u"章"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    QCOMPARE(stored(u"姓名"_s, u"LX0001"_s), dw->getitemstring(first, u"姓名"_s));
}

// Each row is changed on both desks, but in different columns. A save that wrote whole rows would
// put the old post and department back over the other desk's values.
void TstTwoDesks::otherColumnsChangedOnBoth() {
    otherDesk(u"update 员工信息 set 职位 = '出纳' where 编号 = 'LX0001'"_s);
    otherDesk(u"update 员工信息 set 部门 = '销售部' where 编号 = 'LX0002'"_s);
    modify(1, u"姓名"_s, u"章"_s);
    modify(2, u"职位"_s, u"经理"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    DataViewControl* dw = f->dw_1();
    QCOMPARE(stored(u"姓名"_s, u"LX0001"_s), dw->getitemstring(1, u"姓名"_s));
    QCOMPARE(stored(u"职位"_s, u"LX0001"_s), u"出纳"_s);
    QCOMPARE(stored(u"部门"_s, u"LX0002"_s), u"销售部"_s);
    QCOMPARE(stored(u"职位"_s, u"LX0002"_s), dw->getitemstring(2, u"职位"_s));
}

// A deletion compares every column of the row as it was retrieved.
void TstTwoDesks::rowChangedThenDeletedHere() {
    // The window changes nothing in this row, yet its copy of the post is now outdated, which is
    // enough to refuse the deletion.
    otherDesk(u"update 员工信息 set 职位 = '出纳' where 编号 = 'LX0002'"_s);
    f->dw_1()->setrow(2);
    f->click(u"cb_2"_s);
    QCOMPARE(f->messages().texts(),
             (QStringList{kAskDelete, u"删除失败\n"_s + changedMeanwhile(2)}));
    QCOMPARE(stored(u"职位"_s, u"LX0002"_s), u"出纳"_s);
    // The refused deletion stays pending instead of being undone.
    QCOMPARE(f->dw_1()->store().deletedCount(), 1);
}

void TstTwoDesks::rowDeletedThenChangedHere() {
    // The update finds no row to change, and the user gets the same message as for a changed row.
    otherDesk(u"delete from 员工信息 where 编号 = 'LX0003'"_s);
    modify(3, u"姓名"_s, u"汪"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存失败\n"_s + changedMeanwhile(3)}));
    // The row deleted elsewhere stays in the grid with the typed name, so the user's text is not
    // lost.
    QCOMPARE(f->dw_1()->rowcount(), 3);
    QVERIFY(f->dw_1()->getitemstring(3, u"姓名"_s).contains(u"汪"_s));
}

QTEST_MAIN(TstTwoDesks)
#include "tst_two_desks.moc"
