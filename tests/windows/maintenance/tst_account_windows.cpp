/*
 * Drives the account and employee lists as an operator would, with clicks and keystrokes, and
 * checks the messages, the view's rows and the database behind them. Every test starts from a new
 * WindowFixture and opens a list; rows are added with cb_1, typed into the focused field and saved
 * with cb_4. Messages from opening the list are cleared first, so the texts compared are those of
 * the save. A refused save is checked against the database, which must still hold just the stored
 * account, and against the window, where the save stays possible.
 */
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

// The row is the view's own number, counted from 1: the stored admin account is row 1 and the
// first one added is row 2.
QString noPassword(int row) {
    return u"第%1行的用户没有设置密码，将无法登陆。仍要保存吗？"_s.arg(row);
}

QString missing(int row, const QString& label) {
    // The second arg() fills %2, since %1 is gone by then. The spaces and line breaks are part of
    // the text compared.
    return u"第%1行,   项目“%2”  \r\n\r\n没有输入数据,不能保存!"_s.arg(row).arg(label);
}

// One key event a character, as an input method hands over a character outside
// the basic plane (two UTF-16 units).
void typeCharacters(const QString& text) {
    // Walking the string by code point keeps a surrogate pair in one event; walking it by QChar
    // would send U+1F600 as two halves.
    for (const char32_t c : text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&c, 1));
        QApplication::sendEvent(focused(), &press);
    }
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
    void passwordTheLoginCannotTakeIsRefused_data();
    void passwordTheLoginCannotTakeIsRefused();
    void emptyPasswordIsAccepted();
    void emptyPasswordAsksFirst_data();
    void emptyPasswordAsksFirst();
    void onlyTheAccountListAsks();
    void employeeDepartmentComesFromTheList();

private:
    std::unique_ptr<WindowFixture> f;
    // Opening may leave messages of its own; they are dropped so that a test can compare the full
    // list the save produces.
    void openAccounts() {
        f->open(listWindowEntry(u"w_yhwh"_s));
        f->messages().clear();
    }
};

void TstAccountWindows::init() {
    f = std::make_unique<WindowFixture>();
    // A failure here makes Qt Test skip the test function, so none runs without its database.
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
}

void TstAccountWindows::cleanup() {
    f.reset();
}

void TstAccountWindows::requiredColumnStopsTheSave_data() {
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");
    // The message names row 2 because admin, the one stored account, takes row 1.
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

// In the last data row the name is missing in row 2 and the code in rows 4 and 5. The expected
// message is about the code in row 4: column order outranks row order, and within the column the
// lowest row number wins.
void TstAccountWindows::requiredColumnStopsTheSave() {
    QFETCH(QStringList, codes);
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    openAccounts();
    for (int i = 0; i < codes.size(); ++i) {
        // cb_1 leaves the focus on the code of the new row, which is why the code is typed without
        // choosing a field. The rights are already filled in by then.
        f->click(u"cb_1"_s);
        QCOMPARE(f->dw_1()->getitemstring(2 + i, u"权限"_s), u"管理员"_s);
        typeText(codes.at(i));
        f->type(2 + i, u"用户名"_s, names.at(i));
    }
    f->click(u"cb_4"_s);
    // Comparing the whole list, not just the last text, also shows that the save stopped at a
    // single message.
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
    // Return ends the edit, so that the item read next is the accepted value and not text still in
    // the editor.
    pressKey(Qt::Key_Return);
    DataViewControl* dw = f->dw_1();
    QVERIFY(!dw->getitemstring(2, u"密码"_s).contains(u"s3cret"_s));
    // The mask is longer than the six characters typed, so it does not give away their number.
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

void TstAccountWindows::passwordTheLoginCannotTakeIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");  // empty: saved
    // The limit of 50 counts GBK bytes, two for a Chinese character: 25 make 50 and pass, 26 make
    // 52, and 51 ASCII letters make 51.
    const QString chinese25(25, u'资');
    QTest::newRow("25 chinese") << chinese25 << QString();
    QTest::newRow("26 chinese") << chinese25 + u'资' << u"输入的内容超过50个字节"_s;
    QTest::newRow("51 ascii") << QString(51, u'x') << u"输入的内容超过50个字节"_s;
    QTest::newRow("no GBK form") << u"pass\U0001F600"_s << u"输入的内容含有不能保存的字符"_s;
}

// What the login refuses to take is refused where it is typed, before anything
// is stored; the field keeps it for correction.
void TstAccountWindows::passwordTheLoginCannotTakeIsRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    openAccounts();
    f->click(u"cb_1"_s);
    typeText(u"u1"_s);
    f->type(2, u"用户名"_s, u"张三"_s);
    // Typing nothing moves the focus into the password field, where typeCharacters() then sends
    // its events.
    f->type(2, u"密码"_s, QString());
    typeCharacters(typed);
    // No Return comes first: the save has to deal with text that is still being edited.
    f->click(u"cb_4"_s);
    if (refusal.isEmpty()) {
        QCOMPARE(f->messages().lastText(), u"保存成功"_s);
        const QString stored =
            f->db().texts(u"select 密码 from 用户管理 where 编号 = 'u1'"_s).value(0);
        QVERIFY(verifyPassword(stored, typed));
        return;
    }
    QCOMPARE(f->messages().texts(), QStringList{refusal});
    QCOMPARE(focusedText(), typed);
    QCOMPARE(f->db().texts(u"select 编号 from 用户管理"_s), QStringList{u"admin"_s});
    QVERIFY(f->button(u"cb_4"_s)->isEnabled());
}

// No answer is queued here, so the test relies on the fixture's own reply to let the save go on
// past the question.
void TstAccountWindows::emptyPasswordIsAccepted() {
    openAccounts();
    f->click(u"cb_1"_s);
    typeText(u"u2"_s);
    f->type(2, u"用户名"_s, u"李四"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    // The rights were not typed: the stored value is the one a new row starts with.
    QCOMPARE(f->db().texts(u"select 权限 from 用户管理 where 编号 = 'u2'"_s),
             QStringList{u"管理员"_s});
}

void TstAccountWindows::emptyPasswordAsksFirst_data() {
    QTest::addColumn<bool>("adminPassword");     // admin, row 1, keeps its password
    QTest::addColumn<bool>("editAdmin");         // admin's name is changed too
    QTest::addColumn<QStringList>("passwords");  // of the accounts added, rows 2...
    // Replies in the order the questions come: 1 is yes, 2 is no. {1, 1} accepts the missing
    // password and then the general confirmation.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("texts");
    const QString confirm = u"您确定要保存当前信息吗?"_s;
    const QString saved = u"保存成功"_s;
    QTest::newRow("yes saves") << true << false << QStringList{QString()} << QList<int>{1, 1}
                               << QStringList{noPassword(2), confirm, saved};
    QTest::newRow("no stops") << true << false << QStringList{QString()} << QList<int>{2}
                              << QStringList{noPassword(2)};
    // The accounts take rows 2, 3 and 4. Rows 3 and 4 lack a password, and the question names 3.
    QTest::newRow("one question, the first such row")
        << true << false << QStringList{u"p"_s, QString(), QString()} << QList<int>{2}
        << QStringList{noPassword(3)};
    QTest::newRow("every password set") << true << false << QStringList{u"p"_s, u"q"_s}
                                        << QList<int>{1} << QStringList{confirm, saved};
    QTest::newRow("a stored account not written is not asked about")
        << false << false << QStringList{u"p"_s} << QList<int>{1} << QStringList{confirm, saved};
    QTest::newRow("a stored account written is")
        << false << true << QStringList{} << QList<int>{2} << QStringList{noPassword(1)};
}

// The login never takes an empty password: the save asks before such an account
// is written, and No leaves everything pending as typed.
void TstAccountWindows::emptyPasswordAsksFirst() {
    QFETCH(bool, adminPassword);
    QFETCH(bool, editAdmin);
    QFETCH(QStringList, passwords);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, texts);
    // Changed and committed before the window opens, so that its rows are read with the null
    // password.
    if (!adminPassword)
        QCOMPARE(f->db().sqlca().execute(u"update 用户管理 set 密码 = null"_s, {}), 0);
    QCOMPARE(f->db().sqlca().commit(), 0);
    openAccounts();
    DataViewControl* dw = f->dw_1();
    if (editAdmin) {
        f->click(u"cb_3"_s);
        f->type(1, u"用户名"_s, u"系统管理员"_s);
    }
    for (int i = 0; i < passwords.size(); ++i) {
        f->click(u"cb_1"_s);
        typeText(u"u%1"_s.arg(i));
        f->type(2 + i, u"用户名"_s, u"用户%1"_s.arg(i));
        // An empty entry stands for a password field nobody touched, so nothing is typed there.
        if (!passwords.at(i).isEmpty()) f->type(2 + i, u"密码"_s, passwords.at(i));
    }
    // Queued before the click, because the questions are asked while it is handled.
    f->messages().answer(answers);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), texts);
    for (const auto& shown : f->messages().shown()) QCOMPARE(shown.title, u"提示"_s);
    // The expected texts also tell the outcome. Ending in the success message means the added
    // accounts are stored, so two of them make a count of 3; otherwise the count stays at 1.
    const bool saved = texts.last() == u"保存成功"_s;
    QCOMPARE(f->db().texts(u"select count(*) from 用户管理"_s),
             QStringList{QString::number(saved ? 1 + passwords.size() : 1)});
    if (saved) return;
    QCOMPARE(dw->rowcount(), 1 + passwords.size());
    // With accounts added, the last row is the newest one: three of them make it 用户2 in row 4.
    // With none, it is the edited admin.
    const QString lastName =
        passwords.isEmpty() ? u"系统管理员"_s : u"用户%1"_s.arg(passwords.size() - 1);
    QCOMPARE(dw->getitemstring(dw->rowcount(), u"用户名"_s), lastName);
    QVERIFY(f->button(u"cb_4"_s)->isEnabled());
}

// The question belongs to the account list: another list saves an empty cell as
// it stands.
void TstAccountWindows::onlyTheAccountListAsks() {
    f->open(listWindowEntry(u"w_yggl"_s));
    f->messages().clear();
    f->click(u"cb_1"_s);
    // Everything but the code is left as the new row has it, and the save still shows just the
    // general confirmation and the success.
    typeText(u"e1"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{u"您确定要保存当前信息吗?"_s, u"保存成功"_s}));
}

void TstAccountWindows::employeeDepartmentComesFromTheList() {
    f->open(listWindowEntry(u"w_yggl"_s));
    f->messages().clear();
    f->click(u"cb_1"_s);
    DataViewControl* dw = f->dw_1();
    QCOMPARE(dw->getcolumn(), 1);
    typeText(u"e1"_s);
    // Row 1 is the new employee, as the list starts out empty. The department is set directly in
    // the view, not picked from the drop-down.
    QCOMPARE(dw->setitem(1, u"部门"_s, u"财务部"_s), 1);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    QCOMPARE(f->db().texts(u"select 部门 from 员工信息 where 编号 = 'e1'"_s),
             QStringList{u"财务部"_s});
    QCOMPARE(dw->store().dropDownStore(3)->rowCount(), 7);
}

QTEST_MAIN(TstAccountWindows)
#include "tst_account_windows.moc"
