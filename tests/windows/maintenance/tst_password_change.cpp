/*
 * Drives the password change window through its fields and button, against a database account
 * whose stored password each test knows. Before every test and data row a new fixture is built and
 * a known hash is stored for the account. A test then opens the window, types the three passwords,
 * clicks, and compares the messages shown, the state of the window and what the account now holds.
 * The last test adds a second connection and a second window, to change the password while the
 * first window waits on a question.
 */
#include "text/password_hash.h"
#include "window_fixture.h"
#include "windows/maintenance/maintenance_windows.h"
#include "windows/maintenance/password_change_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Message boxes that let something happen while a question is open, as another
// desk goes on working while this one is asked.
class InterruptedMessageBoxes : public ScriptedMessageBoxes {
public:
    // Runs once, at the first question. The member is emptied before the call, so a further
    // question, even one asked during the call, does not start it again.
    std::function<void()> whileAsking;
    int ask(const QString& title, const QString& text, Icon icon) override {
        if (whileAsking) std::exchange(whileAsking, {})();
        return ScriptedMessageBoxes::ask(title, text, icon);
    }
};

}  // namespace

// The password change against hashed storage: the order of the checks, the
// stripping of blanks, the four messages and a write that matches no account.
class TstPasswordChange : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensOnTheOldPassword();
    void change_data();
    void change();
    void emptyNewPasswordAsksFirst_data();
    void emptyNewPasswordAsksFirst();
    void nullStoredPasswordNeverMatches();
    void clearStoredPasswordIsCompared();
    void changedOnTwoDesks();

private:
    // A null variant stores NULL.
    void setStored(const QVariant& password);
    QString stored();
    // Finds a field only once the window is open, so openAndType() has to come first.
    QLineEdit* field(const QString& name) { return f->window()->findChild<QLineEdit*>(name); }
    void openAndType(const QString& oldPassword, const QString& newPassword, const QString& again);

    std::unique_ptr<WindowFixture> f;
};

// Qt Test does not run the test function when a check fails here, so no test works on a database
// that is not ready.
void TstPasswordChange::init() {
    f = std::make_unique<WindowFixture>();
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
    setStored(hashPassword(u"old pass"_s));
}

void TstPasswordChange::cleanup() {
    f.reset();
}

// The commit makes the value visible to other connections, which the two-desk test relies on. A
// failed check in this helper returns from the helper alone; the calling test goes on but is
// recorded as failed.
void TstPasswordChange::setStored(const QVariant& password) {
    Transaction& sqlca = f->db().sqlca();
    QCOMPARE(sqlca.execute(u"update 用户管理 set 密码 = ? where 编号 = 'admin'"_s,
                           {{ValueType::Char, password}}),
             0);
    QCOMPARE(sqlca.commit(), 0);
}

// Gives an empty string when no row comes back.
QString TstPasswordChange::stored() {
    return f->db().texts(u"select 密码 from 用户管理 where 编号 = 'admin'"_s).value(0);
}

// The texts go in exactly as given, blanks included, so any stripping seen in the results is done
// by the window.
void TstPasswordChange::openAndType(const QString& oldPassword, const QString& newPassword,
                                    const QString& again) {
    WindowCatalog catalog = maintenanceWindows();
    f->open(*findWindow(catalog, u"w_xgmm"_s));
    field(u"sle_1"_s)->setText(oldPassword);
    field(u"sle_2"_s)->setText(newPassword);
    field(u"sle_3"_s)->setText(again);
}

void TstPasswordChange::opensOnTheOldPassword() {
    openAndType({}, {}, {});
    QCOMPARE(f->window()->windowTitle(), u"修改密码"_s);
    // Focus can arrive only after the event loop has run, hence the waiting comparison.
    QTRY_COMPARE(QApplication::focusWidget(), field(u"sle_1"_s));
    for (const QString& name : {u"sle_1"_s, u"sle_2"_s, u"sle_3"_s}) {
        QCOMPARE(field(name)->echoMode(), QLineEdit::Password);
        // The style is asked with the field itself, so a mask character set for that one field is
        // what counts.
        QCOMPARE(field(name)->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                 field(name)),
                 int(u'*'));
    }
}

void TstPasswordChange::change_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("nowStored");  // the password the account then has
    QTest::newRow("changed") << u"admin"_s << u"old pass"_s << u"new"_s << u"new"_s
                             << u"密码修改成功"_s << u"new"_s;
    // All three entries are stripped before they are compared: the new password and its repeat
    // differ in their blanks and still agree.
    QTest::newRow("blanks stripped") << u"admin"_s << u"  old pass "_s << u" new"_s << u"new  "_s
                                     << u"密码修改成功"_s << u"new"_s;
    // Differs from the stored password in the case of one letter.
    QTest::newRow("old wrong") << u"admin"_s << u"Old pass"_s << u"new"_s << u"new"_s
                               << u"您输入的原始密码不正确"_s << u"old pass"_s;
    // Both the old password and the repeat are wrong here, and only the old one is reported.
    QTest::newRow("old wrong before mismatch")
        << u"admin"_s << u"x"_s << u"a"_s << u"b"_s << u"您输入的原始密码不正确"_s << u"old pass"_s;
    QTest::newRow("mismatch") << u"admin"_s << u"old pass"_s << u"a"_s << u"b"_s
                              << u"您输入的两次密码不一致!"_s << u"old pass"_s;
    // the login takes at most 50 bytes of GBK text, and only characters GBK holds
    const QString chinese25(25, u'资');
    // GBK takes two bytes for each of these characters, so 25 make exactly 50 and pass, while 26
    // make 52 and fail. ASCII takes one byte each, so there 51 characters are the first too many.
    QTest::newRow("25 chinese") << u"admin"_s << u"old pass"_s << chinese25 << chinese25
                                << u"密码修改成功"_s << chinese25;
    QTest::newRow("26 chinese") << u"admin"_s << u"old pass"_s << chinese25 + u'资'
                                << chinese25 + u'资' << u"输入的内容超过50个字节"_s
                                << u"old pass"_s;
    QTest::newRow("51 ascii") << u"admin"_s << u"old pass"_s << QString(51, u'x')
                              << QString(51, u'x') << u"输入的内容超过50个字节"_s << u"old pass"_s;
    // A short password, so it can fail only for its last character, which GBK cannot hold.
    QTest::newRow("no GBK form") << u"admin"_s << u"old pass"_s << u"pass\U0001F600"_s
                                 << u"pass\U0001F600"_s << u"输入的内容含有不能保存的字符"_s
                                 << u"old pass"_s;
    // Too long and not repeated correctly; the mismatch is found first, so the width is not
    // reported.
    QTest::newRow("mismatch before width")
        << u"admin"_s << u"old pass"_s << QString(51, u'x') << u"y"_s
        << u"您输入的两次密码不一致!"_s << u"old pass"_s;
    // No account has this name, so the write matches no row and the message names the user. The
    // expected password is that of admin, which must stay untouched.
    QTest::newRow("account gone") << u"renamed"_s << u""_s << u"new"_s << u"new"_s
                                  << u"密码修改失败\n账户“renamed”已不存在"_s << u"old pass"_s;
}

void TstPasswordChange::change() {
    QFETCH(QString, user);
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, again);
    QFETCH(QString, message);
    QFETCH(QString, nowStored);
    // Set before the window opens, so that the whole change runs for this user.
    f->globals().gs_user = user;
    openAndType(oldPassword, newPassword, again);
    f->click(u"cb_1"_s);
    QCOMPARE(f->messages().texts(), QStringList{message});
    QCOMPARE(f->messages().shown().first().title, u"提示"_s);
    // The stored text is a hash, so it is verified against the expected password and not compared
    // with it. This holds after failures as well, where the old hash must still be there.
    QVERIFY(isPasswordHash(stored()));
    QVERIFY(verifyPassword(stored(), nowStored));
    if (message == u"密码修改成功"_s) {
        // The window may close only after the click has returned, so the test waits for it.
        QTRY_VERIFY(!f->isOpen());
        return;
    }
    QVERIFY(f->isOpen());
    const bool oldWrong = message == u"您输入的原始密码不正确"_s;
    // A wrong old password empties its own field alone and takes the focus back there. Every other
    // failure leaves the three texts as typed, and the two about the content of the new password
    // move the focus to it.
    QCOMPARE(field(u"sle_1"_s)->text(), oldWrong ? QString() : oldPassword);
    QCOMPARE(field(u"sle_2"_s)->text(), newPassword);
    QCOMPARE(field(u"sle_3"_s)->text(), again);
    if (oldWrong) QCOMPARE(QApplication::focusWidget(), field(u"sle_1"_s));
    if (message.startsWith(u"输入的内容"_s))
        QCOMPARE(QApplication::focusWidget(), field(u"sle_2"_s));
}

// The login never takes an empty password: the change asks before it locks the
// account out, and stores it only on Yes.
void TstPasswordChange::emptyNewPasswordAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("nowStored");
    const QString question = u"新密码为空，将无法登陆。仍要修改吗？"_s;
    // The answer is the number of the button: 1 goes on with the change, 2 stops it after the
    // question with the old password still stored.
    QTest::newRow("yes") << 1 << QStringList{question, u"密码修改成功"_s} << u""_s;
    QTest::newRow("no") << 2 << QStringList{question} << u"old pass"_s;
}

void TstPasswordChange::emptyNewPasswordAsksFirst() {
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(QString, nowStored);
    // Queued before the click, because the question is asked and answered while the click is still
    // being handled.
    f->messages().answer({answer});
    // Two blanks count as an empty new password. After a No the field still holds them, so
    // stripping works on a copy and not on the field.
    openAndType(u"old pass"_s, u"  "_s, u""_s);
    f->click(u"cb_1"_s);
    QCOMPARE(f->messages().texts(), messages);
    QVERIFY(f->messages().shown().first().question);
    QVERIFY(verifyPassword(stored(), nowStored));
    if (answer == 1) {
        QTRY_VERIFY(!f->isOpen());
        return;
    }
    QVERIFY(f->isOpen());
    QCOMPARE(field(u"sle_2"_s)->text(), u"  "_s);
}

// An account without a stored password gets the same message as a wrong entry, so its password
// cannot be set from this window.
void TstPasswordChange::nullStoredPasswordNeverMatches() {
    setStored(QVariant());
    openAndType(u""_s, u"n"_s, u"n"_s);
    f->click(u"cb_1"_s);
    QCOMPARE(f->messages().texts(), QStringList{u"您输入的原始密码不正确"_s});
}

// A password still kept in the clear (the login replaces it at the next login)
// is compared as it stands, and the new one is stored as its hash.
void TstPasswordChange::clearStoredPasswordIsCompared() {
    setStored(u"plain"_s);
    openAndType(u"plain"_s, u"n"_s, u"n"_s);
    f->click(u"cb_1"_s);
    QCOMPARE(f->messages().texts(), QStringList{u"密码修改成功"_s});
    QVERIFY(verifyPassword(stored(), u"n"_s));
}

// The second desk verified the old password before the first stored a new one:
// its write finds the account no longer holding the hash it verified.
void TstPasswordChange::changedOnTwoDesks() {
    QString error;
    std::unique_ptr<Transaction> otherConnection = test::connect(f->db().connectString(), &error);
    QVERIFY2(otherConnection, qPrintable(error));
    ScriptedMessageBoxes otherMessages;
    // A copy of the globals, so the other desk has the same user but its own connection and
    // message boxes, and replacing those leaves the fixture's globals alone.
    Globals otherDesk = f->globals();
    otherDesk.sqlca = otherConnection.get();
    otherDesk.messages = &otherMessages;

    InterruptedMessageBoxes messages;
    f->globals().messages = &messages;
    // The fixture outlives these local message boxes, so its pointer is put back even when a
    // failed comparison leaves the test early. The guard is declared after them and therefore runs
    // before they are destroyed.
    const auto restore = qScopeGuard([this] { f->globals().messages = &f->messages(); });
    messages.whileAsking = [&] {
        std::unique_ptr<QWidget> first(makePasswordChangeWindow(otherDesk));
        // The window closes itself after a successful change. With this attribute on, Qt would
        // delete it then and the unique_ptr would delete it a second time.
        first->setAttribute(Qt::WA_DeleteOnClose, false);
        for (const auto& [name, text] : {std::pair{u"sle_1"_s, u"old pass"_s},
                                         {u"sle_2"_s, u"first"_s},
                                         {u"sle_3"_s, u"first"_s}})
            first->findChild<QLineEdit*>(name)->setText(text);
        // The click is handled at once, so the first desk has stored its password before the
        // question on the second desk returns.
        first->findChild<QPushButton*>(u"cb_1"_s)->click();
    };
    // an empty new password is asked about between the check and the write
    openAndType(u"old pass"_s, u""_s, u""_s);
    f->click(u"cb_1"_s);
    // The second desk checks old pass and asks its question; meanwhile the first desk stores
    // first; then the second desk goes on to write and is refused. The password of the first desk
    // has to survive.
    QCOMPARE(otherMessages.texts(), QStringList{u"密码修改成功"_s});
    QCOMPARE(messages.texts(), (QStringList{u"新密码为空，将无法登陆。仍要修改吗？"_s,
                                            u"密码修改失败\n密码已被其他用户修改，请重新输入"_s}));
    QVERIFY(verifyPassword(stored(), u"first"_s));
    QVERIFY(f->isOpen());

    // afterwards the old password is no longer the one
    messages.clear();
    // The window still holds the entries typed before. This time old pass fails at the first
    // check, so the question about the empty password does not come up again.
    f->click(u"cb_1"_s);
    QCOMPARE(messages.texts(), QStringList{u"您输入的原始密码不正确"_s});
}

QTEST_MAIN(TstPasswordChange)
#include "tst_password_change.moc"
