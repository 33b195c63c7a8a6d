#include "control_test_keys.h"
#include "dataview/widgets/data_view_control.h"
#include "text/password_hash.h"
#include "window_fixture.h"
#include "windows/maintenance/list_window_instances.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

QString missing(int row, const QString& label) {
    return u"第%1行,   项目“%2”  \r\n\r\n没有输入数据,不能保存!"_s.arg(row).arg(label);
}

}  // namespace

// The account list and the employee list: required columns, the hashed
// password, the rights list and the department list.
class TstAccountWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void requiredColumnStopsTheSave_data();
    void requiredColumnStopsTheSave();
    void passwordIsStoredAsItsHash();
    void emptyPasswordIsAccepted();
    void employeeDepartmentComesFromTheList();

private:
    std::unique_ptr<WindowFixture> f;
    void openAccounts() {
        f->open(listWindowEntry(u"w_yhwh"_s));
        f->messages().clear();
    }
};

void TstAccountWindows::init() {
    f = std::make_unique<WindowFixture>();
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
}

void TstAccountWindows::cleanup() {
    f.reset();
}

void TstAccountWindows::requiredColumnStopsTheSave_data() {
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty code") << QStringList{u""_s} << QStringList{u"张三"_s}
                                << missing(2, u"编号"_s);
    QTest::newRow("blank code") << QStringList{u"   "_s} << QStringList{u"张三"_s}
                                << missing(2, u"编号"_s);
    QTest::newRow("empty name") << QStringList{u"u1"_s} << QStringList{u""_s}
                                << missing(2, u"用户名"_s);
    QTest::newRow("blank name") << QStringList{u"u1"_s} << QStringList{u"  "_s}
                                << missing(2, u"用户名"_s);
    // the first required column in the view's order, at its lowest row
    QTest::newRow("code before name")
        << QStringList{u"u1"_s, u"u2"_s, u""_s, u""_s}
        << QStringList{u""_s, u"乙"_s, u"丙"_s, u"丁"_s} << missing(4, u"编号"_s);
}

void TstAccountWindows::requiredColumnStopsTheSave() {
    QFETCH(QStringList, codes);
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    openAccounts();
    for (int i = 0; i < codes.size(); ++i) {
        f->click(u"cb_1"_s);
        QCOMPARE(f->dw_1()->getitemstring(2 + i, u"权限"_s), u"管理员"_s);
        typeText(codes.at(i));
        f->type(2 + i, u"用户名"_s, names.at(i));
    }
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), QStringList{message});
    QCOMPARE(f->messages().shown().first().title, u"提示"_s);
    QCOMPARE(f->db().texts(u"select 编号 from 用户管理"_s), QStringList{u"admin"_s});
    QCOMPARE(f->buttons(), u"1001 修改"_s);
}

void TstAccountWindows::passwordIsStoredAsItsHash() {
    openAccounts();
    f->click(u"cb_1"_s);
    typeText(u"u1"_s);
    f->type(2, u"用户名"_s, u"张三"_s);
    f->type(2, u"密码"_s, u"s3cret"_s);
    pressKey(Qt::Key_Return);
    DataViewControl* dw = f->dw_1();
    QVERIFY(!dw->getitemstring(2, u"密码"_s).contains(u"s3cret"_s));
    QCOMPARE(dw->store().displayText(2, 3), u"*********"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    const QString stored = f->db().texts(u"select 密码 from 用户管理 where 编号 = 'u1'"_s).value(0);
    QVERIFY(isPasswordHash(stored));
    QVERIFY(verifyPassword(stored, u"s3cret"_s));
    // editing the field again starts empty: the typed text is never shown back
    f->click(u"cb_3"_s);
    f->type(2, u"密码"_s, QString());
    QCOMPARE(focusedText(), QString());
}

void TstAccountWindows::emptyPasswordIsAccepted() {
    openAccounts();
    f->click(u"cb_1"_s);
    typeText(u"u2"_s);
    f->type(2, u"用户名"_s, u"李四"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    QCOMPARE(f->db().texts(u"select 权限 from 用户管理 where 编号 = 'u2'"_s),
             QStringList{u"管理员"_s});
}

void TstAccountWindows::employeeDepartmentComesFromTheList() {
    f->open(listWindowEntry(u"w_yggl"_s));
    f->messages().clear();
    f->click(u"cb_1"_s);
    DataViewControl* dw = f->dw_1();
    QCOMPARE(dw->getcolumn(), 1);
    typeText(u"e1"_s);
    QCOMPARE(dw->setitem(1, u"部门"_s, u"财务部"_s), 1);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    QCOMPARE(f->db().texts(u"select 部门 from 员工信息 where 编号 = 'e1'"_s),
             QStringList{u"财务部"_s});
    QCOMPARE(dw->store().dropDownStore(3)->rowCount(), 7);
}

QTEST_MAIN(TstAccountWindows)
#include "tst_account_windows.moc"
