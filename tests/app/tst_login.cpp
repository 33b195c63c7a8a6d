/*
 * Exercises the login window of a really started program, from choosing an account to the main
 * window or a refusal. A Login object prepares the register, starts the program and waits until
 * the account list is read; the test then works the form with keys and clicks and judges by the
 * messages, the globals and whether w_main is visible. Some tests reach the register from a second
 * connection or hold a lock on its file, to see how the window copes with another program.
 * Prepared changes have to be made before the start, while locks are taken after it, so that
 * startup itself is not disturbed.
 */
#include "app/login_window.h"
#include "dataview/core/background_retrieval.h"
#include "dataview/widgets/data_view_control.h"
#include "frame/background_sheet.h"
#include "frame/main_frame.h"
#include "frame/main_menu.h"
#include "frame/picture_control.h"
#include "run_directory.h"
#include "support/lock_holder.h"
#include "text/password_hash.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThreadPool>
#include <QtTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

using test::writableByAnother;

const QString refused = u"密码不正确"_s;
const QString noAccount = u"请选择登陆人员"_s;

// The login window of a started program, and what the operator does in it.
struct Login {
    // `prepare` changes the register before the program starts.
    explicit Login(const std::function<void(test::RunDirectory&)>& prepare = {}) {
        // The change has to be committed before open(), because the account list is read soon
        // after the window appears.
        if (prepare) prepare(run);
        if (!run.app().open()) qFatal("startup failed: %s", qPrintable(run.messages().lastText()));
        window = test::openWindow(u"w_login"_s);
        form = window->findChild<DataViewControl*>(u"dw_1"_s);
        window->activateWindow();
        // Typing depends on an active window, so without one the run ends here instead of failing
        // later at unrelated checks.
        if (!QTest::qWaitForWindowActive(window)) qFatal("the login window is not active");
        waitForAccounts();
    }

    // The account list is read in the background.
    static void waitForAccounts() {
        QThreadPool::globalInstance()->waitForDone();
        // The worker's result is handed over through the event loop, so waiting for the pool alone
        // would leave the list unfilled.
        QCoreApplication::processEvents();
    }

    // Sets the value directly and so bypasses the search by typing, which accountFoundByTyping()
    // covers.
    void chooseAccount(const QString& code) { form->setitem(1, u"name"_s, code); }
    // Types into the password field; Enter accepts the edit.
    void typePassword(const QString& text, bool enter = false) {
        // The column comes before the focus, so the widget that then has the focus is the password
        // editor. The keys add to what the field holds; a test that types again clears it first.
        form->setcolumn(u"pwd"_s);
        form->setfocus();
        QWidget* editor = QApplication::focusWidget();
        QTest::keyClicks(editor, text);
        // Enter finishes the edit without the button, which by itself can start a login.
        if (enter) QTest::keyClick(editor, Qt::Key_Return);
    }
    void pressLogin() {
        QTest::mouseClick(window->findChild<QPushButton*>(u"cb_1"_s), Qt::LeftButton);
    }
    void loginAs(const QString& code, const QString& password) {
        chooseAccount(code);
        typePassword(password);
        pressLogin();
    }
    // Gives nullptr until the main window is visible, so the tests also use it as the sign of a
    // completed login.
    MainFrame* frame() const { return qobject_cast<MainFrame*>(test::openWindow(u"w_main"_s)); }
    QStringList texts() { return run.messages().texts(); }

    // Declared first and therefore destroyed last, after the pointers into its windows.
    test::RunDirectory run{true};
    // A QPointer, because the login window is deleted after a login or a close and the tests check
    // that it is gone. The plain pointer below does not notice this and must not be used
    // afterwards.
    QPointer<QWidget> window;
    DataViewControl* form = nullptr;
};

// An account "old" whose password is still stored in the clear.
const QString kPlainPassword = u"Plain Text 1"_s;
void addPlainTextAccount(test::RunDirectory& run) {
    // The insert bypasses the program, so the password is stored exactly as written and not as a
    // hash.
    QVERIFY(run.execute(u"insert into 用户管理 (编号, 用户名, 密码, 权限) values (?, ?, ?, ?)"_s,
                        {u"old"_s, u"旧账户"_s, kPlainPassword, u"操作员"_s}));
}

// The entries the rights disabled; "输出" follows the sheet in front instead.
QStringList disabledEntries(const MainFrame& frame) {
    QStringList disabled;
    for (QAction* action : frame.menu()->findChildren<QAction*>()) {
        // Output entries are left out because their state depends on the open sheet and would blur
        // the comparison of rights.
        if (frame.menu()->outputActions().contains(action)) continue;
        if (action->objectName().startsWith(u"m_"_s) && !action->isEnabled())
            disabled << action->objectName();
    }
    // Sorting makes the result independent of the order in which the menu holds its actions.
    disabled.sort();
    return disabled;
}

}  // namespace

class LoginTest : public QObject {
    Q_OBJECT
private slots:
    void administratorLogsIn();
    void aLockedAccountListHoldsNoWindow_data();
    void aLockedAccountListHoldsNoWindow();
    void operatorGetsTheRestrictedMenu();
    void wrongPasswordRefused_data();
    void wrongPasswordRefused();
    void noAccountChosen();
    void enterInThePasswordStartsTheLogin();
    void afterNoAccountAPasswordEditStartsNothing();
    void nullStoredPasswordNeverLogsIn();
    void plainTextPasswordIsReplacedByItsHash();
    void loginWindowIsAWindowToAssistiveTechnology();
    void upAndDownLeaveTheFormInPlace();
    void accountFoundByTyping_data();
    void accountFoundByTyping();
    void theOpenProgramLeavesTheRegisterWritable();
    void aLockedRewriteDoesNotStopTheLogin();
    void anUnreadableRegisterIsNotBlamedOnThePassword_data();
    void anUnreadableRegisterIsNotBlamedOnThePassword();
    void closingTheWindowEndsTheProgram_data();
    void closingTheWindowEndsTheProgram();
};

void LoginTest::administratorLogsIn() {
    Login l;
    // An empty and a null QString compare as equal, so both properties are tested by name: before
    // the login the globals are empty but not null.
    QVERIFY(!l.run.app().globals().gs_user.isNull() && l.run.app().globals().gs_user.isEmpty());
    QVERIFY(!l.run.app().globals().ls_qx.isNull() && l.run.app().globals().ls_qx.isEmpty());
    l.loginAs(u"admin"_s, test::RunDirectory::adminPassword);
    QCOMPARE(l.texts(), QStringList());
    MainFrame* frame = l.frame();
    QVERIFY(frame);
    QCOMPARE(disabledEntries(*frame), QStringList());
    QCOMPARE(l.run.app().globals().gs_user, u"admin"_s);
    QCOMPARE(l.run.app().globals().ls_qx, u"管理员"_s);
    // The window is deleted by a deferred event, which has to be delivered by hand here before the
    // QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(l.window.isNull());
    auto* p_1 = frame->backgroundSheet()->findChild<PictureControl*>(u"p_1"_s);
    QCOMPARE(p_1->pictureName(), u"background.bmp"_s);
}

void LoginTest::operatorGetsTheRestrictedMenu() {
    Login l;
    l.loginAs(u"czy"_s, test::RunDirectory::operatorPassword);
    QCOMPARE(l.texts(), QStringList());
    MainFrame* frame = l.frame();
    QVERIFY(frame);
    // The expected names stand in the sorted order that disabledEntries() returns, so a newly
    // restricted entry has to be added at its sorted place.
    QCOMPARE(disabledEntries(*frame),
             QStringList({u"m_固定资产导入"_s, u"m_固定资产统计"_s, u"m_折旧明细表"_s,
                          u"m_折旧费用分配表"_s, u"m_系统管理"_s}));
    QCOMPARE(l.run.app().globals().gs_user, u"czy"_s);
    QCOMPARE(l.run.app().globals().ls_qx, u"操作员"_s);
}

void LoginTest::wrongPasswordRefused_data() {
    QTest::addColumn<QString>("typed");
    const QString right = test::RunDirectory::adminPassword;
    QTest::newRow("wrong") << u"wrong"_s;
    // These near misses show that the password is compared with its letter case and with its outer
    // blanks.
    QTest::newRow("letter case only") << right.toLower();
    QTest::newRow("trailing blank") << right + u' ';
    QTest::newRow("leading blank") << u' ' + right;
    QTest::newRow("nothing typed") << QString();
}

void LoginTest::wrongPasswordRefused() {
    QFETCH(QString, typed);
    Login l;
    l.loginAs(u"admin"_s, typed);
    QCOMPARE(l.texts(), QStringList({refused}));
    QCOMPARE(l.run.messages().shown().first().title, u"提示"_s);
    QVERIFY(!l.frame());
    QVERIFY(l.window->isVisible());
    // A refusal leaves the account and the typed text in the form, so the person can correct them.
    QCOMPARE(l.form->getitemstring(1, u"name"_s), u"admin"_s);
    QCOMPARE(l.form->getitemstring(1, u"pwd"_s), typed.isEmpty() ? QString() : typed);
    QCOMPARE(l.run.app().globals().gs_user, QString());

    // refused: the next password edit tries again by itself
    l.form->setitem(1, u"pwd"_s, QString());
    l.typePassword(test::RunDirectory::adminPassword, true);
    // Still the one refusal from before: the second attempt started with Enter and went through
    // without a click.
    QCOMPARE(l.texts(), QStringList({refused}));
    QVERIFY(l.frame());
}

void LoginTest::noAccountChosen() {
    Login l;
    // The right password is typed, so the missing account is the only thing the message can be
    // about.
    l.typePassword(test::RunDirectory::adminPassword);
    l.pressLogin();
    QCOMPARE(l.texts(), QStringList({noAccount}));
    QVERIFY(!l.frame());
    QVERIFY(l.window->isVisible());
}

void LoginTest::enterInThePasswordStartsTheLogin() {
    Login l;
    l.chooseAccount(u"admin"_s);
    l.typePassword(test::RunDirectory::adminPassword, true);
    QCOMPARE(l.texts(), QStringList());
    QVERIFY(l.frame());
}

void LoginTest::afterNoAccountAPasswordEditStartsNothing() {
    Login l;
    l.pressLogin();
    QCOMPARE(l.texts(), QStringList({noAccount}));
    l.chooseAccount(u"admin"_s);
    l.typePassword(test::RunDirectory::adminPassword, true);
    // The list has not grown, so Enter made no attempt at all: after a login without an account,
    // an edit no longer starts one. After a wrong password it still does, as
    // wrongPasswordRefused() shows.
    QCOMPARE(l.texts(), QStringList({noAccount}));
    QVERIFY(!l.frame());
    // the button still works
    l.pressLogin();
    QCOMPARE(l.texts(), QStringList({noAccount}));
    QVERIFY(l.frame());
}

void LoginTest::nullStoredPasswordNeverLogsIn() {
    Login l([](test::RunDirectory& run) {
        // The NULL is written before the start through a connection of its own.
        QVERIFY(run.execute(u"update 用户管理 set 密码 = NULL where 编号 = 'czy'"_s));
    });
    l.loginAs(u"czy"_s, u"anything"_s);
    QCOMPARE(l.texts(), QStringList({refused}));
    // Now the typed and the stored password are both null. The click has to be refused all the
    // same, since two missing values must not count as a match.
    l.form->setitem(1, u"pwd"_s, QString());
    l.pressLogin();
    QCOMPARE(l.texts(), QStringList({refused, refused}));
    QVERIFY(!l.frame());
    // The account's rights are already in ls_qx although the login was refused, so a filled ls_qx
    // is no sign of a login.
    QCOMPARE(l.run.app().globals().ls_qx, u"操作员"_s);
}

void LoginTest::plainTextPasswordIsReplacedByItsHash() {
    const QString plain = kPlainPassword;
    Login l(addPlainTextAccount);
    // Differs from the stored text in letter case alone. The refusal must leave the stored text as
    // it is, which the second connection confirms.
    l.loginAs(u"old"_s, u"plain text 1"_s);
    QCOMPARE(l.texts(), QStringList({refused}));
    QCOMPARE(l.run.storedPassword(u"old"_s).toString(), plain);

    l.form->setitem(1, u"pwd"_s, QString());
    l.typePassword(plain);
    l.pressLogin();
    // One refusal from the first attempt and none from the second: the replacement of the text by
    // its hash is not announced.
    QCOMPARE(l.texts(), QStringList({refused}));
    QVERIFY(l.frame());
    const QString stored = l.run.storedPassword(u"old"_s).toString();
    QVERIFY(isPasswordHash(stored));
    // The new hash has to accept the old password, or the account would be locked out at its next
    // login.
    QVERIFY(verifyPassword(stored, plain));

    // no account holds a typed text
    for (const QString& code : {u"admin"_s, u"czy"_s, u"old"_s}) {
        QVERIFY(isPasswordHash(l.run.storedPassword(code).toString()));
    }
}

// Another program (a second copy, a backup) can write at every stage.
void LoginTest::theOpenProgramLeavesTheRegisterWritable() {
    PELX_FILE_ONLY();
    Login l;
    const QString file = l.run.databaseFile();
    // The probe is repeated at three stages: with the login window open, after the login and with
    // a sheet open. A read transaction left open at one of them would hold a lock and fail the
    // probe.
    QVERIFY(writableByAnother(file));
    l.loginAs(u"czy"_s, test::RunDirectory::operatorPassword);
    QVERIFY(l.frame());
    QVERIFY(writableByAnother(file));
    l.frame()->menu()->entry(u"m_类别编号"_s)->trigger();
    QVERIFY(writableByAnother(file));
    // A real insert with its commit follows the probes while the sheet is still open.
    QVERIFY(l.run.execute(u"insert into 类别编号 (类别编号) values ('另一程序')"_s));
}

// The rewrite of a password stored in the clear meets another program's read:
// its commit fails within the timeout (2,000 ms) and a second, is rolled back, and
// the login goes on; the next login tries again.
void LoginTest::aLockedRewriteDoesNotStopTheLogin() {
    PELX_FILE_ONLY();
    const QString plain = kPlainPassword;
    Login l(addPlainTextAccount);
    // Taken after the program has started and read its accounts, so the lock meets nothing but the
    // login.
    test::LockHolder reader(l.run.databaseFile(), test::LockHolder::Reading);
    QVERIFY2(reader.holding(), qPrintable(reader.error()));
    l.chooseAccount(u"old"_s);
    // Typed without Enter, so that the login starts with the click and falls inside the measured
    // time.
    l.typePassword(plain);
    QElapsedTimer timer;
    timer.start();
    l.pressLogin();
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(l.frame());
    // The failed rewrite is not reported, because the login itself succeeded.
    QVERIFY(l.texts().isEmpty());
    reader.release();
    // Once the reader is gone, the file must be free again; a transaction not rolled back would
    // still hold it.
    QVERIFY(writableByAnother(l.run.databaseFile()));
    // The text is still stored in the clear, which is what lets the next login try the replacement
    // again.
    QCOMPARE(l.run.storedPassword(u"old"_s).toString(), plain);
}

void LoginTest::anUnreadableRegisterIsNotBlamedOnThePassword_data() {
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("text");
    // The numbers in the messages are SQLite's result codes, 5 for a busy and 11 for a corrupt
    // database. The busy case gets its own advice to try again.
    QTest::newRow("another program's exclusive lock")
        << true << u"数据库正被其他程序使用，请稍后再试\n[SQLite]database is locked (5)"_s;
    QTest::newRow("truncated register")
        << false << u"无法读取数据库：[SQLite]database disk image is malformed (11)"_s;
}

// The right password, and the statement that would compare it fails.
void LoginTest::anUnreadableRegisterIsNotBlamedOnThePassword() {
    PELX_FILE_ONLY();
    QFETCH(bool, locked);
    QFETCH(QString, text);
    Login l;
    const QString file = l.run.databaseFile();
    QFile whole(file);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    // The whole register is kept in memory so that the truncated file can be restored below.
    const QByteArray contents = whole.readAll();
    whole.close();
    std::optional<test::LockHolder> lock;
    if (locked) {
        lock.emplace(file, test::LockHolder::Exclusive);
        QVERIFY2(lock->holding(), qPrintable(lock->error()));
    } else {
        // The first 4096 bytes include SQLite's file header, so the file is still recognised as a
        // database while the pages after them are missing.
        QVERIFY(QFile::resize(file, 4096));
    }
    l.chooseAccount(u"admin"_s);
    l.typePassword(test::RunDirectory::adminPassword);
    l.pressLogin();
    QCOMPARE(l.texts(), QStringList{text});
    QVERIFY(!l.frame());
    // No user is set, since the password could not be compared.
    QCOMPARE(l.run.app().globals().gs_user, QString());

    if (locked) {
        lock->release();
    } else {
        QVERIFY(whole.open(QIODevice::WriteOnly));
        QCOMPARE(whole.write(contents), contents.size());
        whole.close();
    }
    // The form still holds the account and the password, so with the register readable again a
    // second click is enough.
    l.pressLogin();
    QVERIFY(l.frame());
    // The list is unchanged, so the second attempt added no message of its own.
    QCOMPARE(l.texts(), QStringList{text});
}

void LoginTest::closingTheWindowEndsTheProgram_data() {
    QTest::addColumn<bool>("throughButton");
    QTest::newRow("退出") << true;
    QTest::newRow("control menu") << false;
}

void LoginTest::closingTheWindowEndsTheProgram() {
    QFETCH(bool, throughButton);
    Login l;
    if (throughButton) {
        QTest::mouseClick(l.window->findChild<QPushButton*>(u"cb_2"_s), Qt::LeftButton);
    } else {
        l.window->close();
    }
    // Closing only schedules the deletion, so the event is delivered here before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(l.window.isNull());
    QVERIFY(!l.frame());
    // no window is left, so the program ends with the last one closed
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    // Visibility is tested and not existence, because hidden top-level widgets may remain and do
    // not keep the program running.
    QVERIFY(
        std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }));
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QCOMPARE(l.texts(), QStringList());
}

void LoginTest::loginWindowIsAWindowToAssistiveTechnology() {
    Login l;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(l.window.data());
    QVERIFY(window);
    // The role and the name are what a screen reader announces, so both are part of the window's
    // contract.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"系统登陆"_s);
}

// The form holds one row: Up and Down have nowhere to go and move nothing.
// The list shows 编号 and 用户名: admin 管理员, czy 操作员, old 旧账户.
void LoginTest::accountFoundByTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::newRow("code") << u"ol"_s << u"old"_s << kPlainPassword;
    // The letters are the pinyin initials of 旧账户, jiu and zhang, so the search has to cover the
    // name as well as the code. In the same way "gly" stands for 管理员.
    QTest::newRow("initials of the name") << u"jz"_s << u"old"_s << kPlainPassword;
    QTest::newRow("operator") << u"cz"_s << u"czy"_s << test::RunDirectory::operatorPassword;
    QTest::newRow("administrator") << u"gly"_s << u"admin"_s << test::RunDirectory::adminPassword;
}

void LoginTest::accountFoundByTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, account);
    QFETCH(QString, password);
    Login l(addPlainTextAccount);
    l.form->setcolumn(u"name"_s);
    l.form->setfocus();
    // The focus widget is asked for anew at each letter, since the list that opens while typing
    // may change which widget has the focus.
    for (QChar c : typed) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Enter has to accept the entry found and store its code, not the letters typed.
    QCOMPARE(l.form->getitemstring(1, u"name"_s), account);
    l.typePassword(password);
    l.pressLogin();
    QCOMPARE(l.texts(), QStringList());
    QVERIFY(l.frame());
    QCOMPARE(l.run.app().globals().gs_user, account);
}

void LoginTest::upAndDownLeaveTheFormInPlace() {
    Login l;
    QWidget* account = l.form->findChild<QWidget*>(u"name"_s);
    QWidget* password = l.form->findChild<QWidget*>(u"pwd"_s);
    QVERIFY(account && password);
    // Positions are taken relative to the window, so a form that scrolls inside its frame would
    // show up as a shift.
    const QPoint accountAt = account->mapTo(l.window, QPoint(0, 0));
    const QPoint passwordAt = password->mapTo(l.window, QPoint(0, 0));
    for (const QString& column : {u"name"_s, u"pwd"_s}) {
        l.form->setcolumn(column);
        l.form->setfocus();
        // The sequence goes down more often than up, so a step that did scroll would not be
        // cancelled out by the end.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(account->mapTo(l.window, QPoint(0, 0)), accountAt);
        QCOMPARE(password->mapTo(l.window, QPoint(0, 0)), passwordAt);
    }
    QCOMPARE(l.form->getrow(), 1);
}

void LoginTest::aLockedAccountListHoldsNoWindow_data() {
    QTest::addColumn<bool>("releasedByAnEvent");
    QTest::newRow("lock gone while the list is read") << true;
    QTest::newRow("lock held throughout") << false;
}

// A second login window opened under another program's lock: had opening it
// read the account list, the read would have failed on the lock before the
// event that lets the lock go. A list not read is named once and read again
// when 登录 finds no account chosen.
void LoginTest::aLockedAccountListHoldsNoWindow() {
    PELX_FILE_ONLY();
    QFETCH(bool, releasedByAnEvent);
    Login l;
    // Both login windows report to the same scripted message boxes, so what the first one left is
    // cleared.
    l.run.messages().clear();
    // The callback may return nullptr because this test never completes a login in the second
    // window.
    LoginWindow login(l.run.app().globals(), [] { return static_cast<MainFrame*>(nullptr); });
    test::LockHolder lock(l.run.databaseFile(), test::LockHolder::Exclusive);
    QVERIFY2(lock.holding(), qPrintable(lock.error()));
    login.open();
    const DataStore* accounts = login.form()->store().dropDownStore(1);
    QVERIFY(accounts);
    // The spy is connected after open() but before the event loop runs again, and the wait below
    // is what runs it.
    QSignalSpy read(login.findChild<BackgroundRetrieval*>(), &BackgroundRetrieval::dropDownsRead);
    // A zero timer fires once the event loop runs, that is inside read.wait() and after open() has
    // returned.
    if (releasedByAnEvent) QTimer::singleShot(0, &login, [&] { lock.release(); });
    // The wait ends with the signal; the 60 seconds are merely an upper bound for a slow machine.
    QVERIFY(read.wait(60000));
    if (releasedByAnEvent) {
        QCOMPARE(l.texts(), QStringList());
        QVERIFY(accounts->rowCount() > 0);
        return;
    }
    QCOMPARE(l.texts().size(), 1);
    QVERIFY2(l.texts().first().startsWith(u"“登陆用户”的下拉列表d_user读取失败:"_s) &&
                 l.texts().first().contains(u"database is locked"_s),
             qPrintable(l.texts().first()));
    // The list stays empty after the failed read, which is why the click below has to read it
    // again.
    QCOMPARE(accounts->rowCount(), 0);
    lock.release();
    l.run.messages().clear();
    // No account is chosen, so the click both shows the message and starts a new read, now without
    // the lock.
    QTest::mouseClick(login.findChild<QPushButton*>(u"cb_1"_s), Qt::LeftButton);
    // The same spy waits for a further signal, so this cannot be satisfied by the first read.
    QVERIFY(read.wait(60000));
    QCOMPARE(l.texts(), QStringList{noAccount});
    QVERIFY(accounts->rowCount() > 0);
}

}  // namespace pelx

QTEST_MAIN(pelx::LoginTest)
#include "tst_login.moc"
