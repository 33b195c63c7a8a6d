/*
 * Drives the program's first start from scripted answers to the register, messages and login that
 * result. A test builds a FirstStart, fills its answer lists and then calls app.open(), which asks
 * the questions; a list left empty means quit or cancel. The outcome is checked from outside the
 * program: links and folders through Qt's file classes, accounts and assets through read-only
 * SQLite handles. Message lists are compared whole in most cases, so an additional message fails a
 * test as well.
 */
#include "app/pelx_application.h"
#include "dataview/widgets/data_view_control.h"
#include "register/database_writer.h"
#include "scripted_first_start.h"
#include "support/scripted_message_boxes.h"
#include "support/test_environment.h"
#include "text/password_hash.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

using Choice = FirstStartQuestions::Choice;
using NewPassword = FirstStartQuestions::NewPassword;

const QString kPassword = u"Neu-Pass1"_s;

// The program started outside any run directory, with scripted answers.
struct FirstStart {
    // Construction creates the application but asks nothing yet, which leaves the test time to
    // write its script before open().
    FirstStart() { create(); }
    ~FirstStart() { end(); }
    void create() {
        auto boxes = std::make_unique<test::ScriptedMessageBoxes>();
        messages = boxes.get();
        auto questions = std::make_unique<test::ScriptedFirstStart>();
        // Both raw pointers belong to the application now running. A restart replaces them, so a
        // test must go through the members again and not keep copies.
        answers = questions.get();
        app.create(std::move(boxes), std::move(questions));
    }
    void end() {
        QApplication::closeAllWindows();
        app.destroy();
    }
    // The program ended and started again from where it was first started.
    void restart() {
        end();
        // A successful start moves the current folder to the register folder, so it is set back
        // here; otherwise the second start would begin inside that folder.
        QDir::setCurrent(env.path());
        create();
    }
    QString folder() const { return env.filePath(u"data/pelx"_s); }
    QString registerFile() const { return folder() + u"/pelx.db"_s; }

    // Declared before app because members are destroyed in reverse order: the environment has to
    // outlast the application that uses its folders.
    test::TestEnvironment env;
    PelxApplication app;
    test::ScriptedMessageBoxes* messages = nullptr;
    test::ScriptedFirstStart* answers = nullptr;
};

QWidget* openWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible()) return window;
    return nullptr;
}

// 密码 of an account, read with the SQLite C API rather than the program's driver.
QString storedPassword(const QString& file, const QString& code) {
    // The result stays null when the file cannot be opened, the account is missing or its password
    // is NULL.
    sqlite3* db = nullptr;
    QString stored;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "select 密码 from 用户管理 where 编号 = ?", -1, &statement, nullptr);
        const QByteArray key = code.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, so the binding does not
        // depend on the lifetime of key.
        sqlite3_bind_text(statement, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            stored =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    // SQLite can hand out a handle even when opening fails, so the close stands outside the
    // condition; closing a null handle does nothing.
    sqlite3_close(db);
    return stored;
}

int assetCount(const QString& file) {
    sqlite3* db = nullptr;
    // Stays -1 when nothing could be read, so a failure is not mistaken for the 0 of an empty
    // register.
    int count = -1;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "select count(*) from 固定资产", -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW) count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

// Logs in through the login window as an operator would.
bool logIn(const QString& code, const QString& password) {
    QWidget* login = openWindow(u"w_login"_s);
    if (!login) return false;
    auto* form = login->findChild<DataViewControl*>(u"dw_1"_s);
    login->activateWindow();
    // Key events go to the application's focus widget, which exists only while one of its windows
    // is active.
    if (!QTest::qWaitForWindowActive(login)) return false;
    form->setitem(1, u"name"_s, code);
    // The column is chosen before the focus is set, so that the keys below land in the password
    // field and not in the account field.
    form->setcolumn(u"pwd"_s);
    form->setfocus();
    QTest::keyClicks(QApplication::focusWidget(), password);
    QTest::mouseClick(login->findChild<QPushButton*>(u"cb_1"_s), Qt::LeftButton);
    // The main window is looked for right after the click without waiting, so the login has to
    // finish within the click's handler.
    return openWindow(u"w_main"_s) != nullptr;
}

QString createdMessage(const QString& file) {
    return u"已建立新数据库 %1。请以管理员（admin）和刚才设置的密码登陆。"_s.arg(file);
}

void writeRegisterAt(const QString& file) {
    // The folder may not exist yet, as with "shared" in existingFileIsLinked().
    QDir().mkpath(QFileInfo(file).path());
    DatabaseOptions options;
    options.adminPassword = kPassword;
    QString error;
    // Without the register the calling test has no meaning, so a failure ends the whole run
    // instead of one check.
    if (!writeDatabase(file, options, &error)) qFatal("%s", qPrintable(error));
}

}  // namespace

class FirstStartTest : public QObject {
    Q_OBJECT
private slots:
    void newRegisterIsCreatedAndLoggedInto();
    void passwordIsAskedAgainUntilTheLoginCanTakeIt_data();
    void passwordIsAskedAgainUntilTheLoginCanTakeIt();
    void demoRegisterHasItsAssetsAndBothAccounts();
    void existingFileIsLinked();
    void unusableFileIsRefusedAndTheChoiceOfferedAgain_data();
    void unusableFileIsRefusedAndTheChoiceOfferedAgain();
    void cancelledPasswordOffersTheChoiceAgain();
    void quitEndsWithoutARegister();
    void secondStartFindsTheRegister();
    void registerFolderIsASetting();
    void relativeRegisterFolderIsReplacedByTheDefault();
    void runDirectoryIsUsedAsItIs();
    void unusableRegisterFolderIsReported();
};

void FirstStartTest::newRegisterIsCreatedAndLoggedInto() {
    FirstStart s;
    s.answers->choices = {Choice::NewRegister};
    s.answers->passwords = {{kPassword, kPassword}};
    QVERIFY(s.app.open());
    QCOMPARE(s.answers->askedFolders, QStringList{s.folder()});
    QCOMPARE(s.messages->texts(), QStringList{createdMessage(s.registerFile())});
    QCOMPARE(QDir::currentPath(), s.folder());
    // The driver and the background picture are expected as links to their originals, not as
    // copies.
    QCOMPARE(QFileInfo(s.folder() + u"/libsqlite3odbc.so"_s).symLinkTarget(),
             test::TestEnvironment::driverPath());
    QCOMPARE(QFileInfo(s.folder() + u"/background.bmp"_s).symLinkTarget(),
             u"" PELX_BACKGROUND_PICTURE ""_s);
    // The stored value is checked through verifyPassword() because it is a hash and never equals
    // the typed text.
    QVERIFY(verifyPassword(storedPassword(s.registerFile(), u"admin"_s), kPassword));
    // No assets is what tells a new register from the demo one, whose count has to be above 0.
    QCOMPARE(assetCount(s.registerFile()), 0);
    QVERIFY(logIn(u"admin"_s, kPassword));
    QCOMPARE(s.app.globals().ls_qx, u"管理员"_s);
}

void FirstStartTest::passwordIsAskedAgainUntilTheLoginCanTakeIt_data() {
    QTest::addColumn<NewPassword>("refused");
    QTest::addColumn<QString>("message");
    const QString tooLong = u"密码太长：最多 50 个字节（GBK 编码，50 个英文字母或 25 个汉字）"_s;
    QTest::newRow("nothing typed") << NewPassword{} << u"请输入管理员密码"_s;
    // The second entry has one more letter than the first, so both are filled in and only the
    // comparison can refuse them.
    QTest::newRow("typed twice differently")
        << NewPassword{kPassword, kPassword + u'x'} << u"两次输入的密码不一致"_s;
    // An ASCII letter takes one byte in GBK, so 51 letters are one byte over the limit of 50.
    const QString ascii51(51, u'a');
    QTest::newRow("51 ASCII characters") << NewPassword{ascii51, ascii51} << tooLong;
    // A Chinese character takes two bytes in GBK: 26 make 52 and are refused although there are
    // far fewer than 50 characters. The 25 of the test below make exactly 50.
    const QString chinese26(26, u'密');
    QTest::newRow("26 Chinese characters") << NewPassword{chinese26, chinese26} << tooLong;
    // Six bytes would hold these characters in length terms, but GBK has no code for the emoji, so
    // this row reaches a different refusal than the two before it.
    const QString emoji = u"密码😀"_s;
    QTest::newRow("not in GBK") << NewPassword{emoji, emoji} << u"密码含有 GBK 不能编码的字符"_s;
}

void FirstStartTest::passwordIsAskedAgainUntilTheLoginCanTakeIt() {
    QFETCH(NewPassword, refused);
    QFETCH(QString, message);
    FirstStart s;
    // Exactly at the limit, 25 times 2 bytes, so the accepted answer also checks that the bound is
    // inclusive.
    const QString longest(25, u'密');
    s.answers->choices = {Choice::NewRegister};
    // There is one choice but two passwords. Were the choice asked again after the refusal, the
    // empty list would answer Quit and open() would fail, so success shows that the password alone
    // is repeated.
    s.answers->passwords = {refused, {longest, longest}};
    QVERIFY(s.app.open());
    QCOMPARE(s.messages->texts(), QStringList({message, createdMessage(s.registerFile())}));
    QVERIFY(verifyPassword(storedPassword(s.registerFile(), u"admin"_s), longest));
}

void FirstStartTest::demoRegisterHasItsAssetsAndBothAccounts() {
    FirstStart s;
    s.answers->choices = {Choice::DemoRegister};
    s.answers->passwords = {{kPassword, kPassword}};
    QVERIFY(s.app.open());
    QCOMPARE(s.messages->texts(),
             QStringList{u"已建立演示数据库 %1。管理员（admin）和操作员（czy）的密码都是刚才设置的"
                         u"密码。"_s.arg(s.registerFile())});
    QVERIFY(assetCount(s.registerFile()) > 0);
    // The operator shares the password set for the administrator, as the message announces.
    QVERIFY(verifyPassword(storedPassword(s.registerFile(), u"czy"_s), kPassword));
    QVERIFY(logIn(u"czy"_s, kPassword));
    QCOMPARE(s.app.globals().ls_qx, u"操作员"_s);
}

void FirstStartTest::existingFileIsLinked() {
    FirstStart s;
    // The file lies outside the register folder, so the start has to reach it by a link.
    const QString mine = s.env.filePath(u"shared/mine.db"_s);
    writeRegisterAt(mine);
    s.answers->choices = {Choice::ExistingFile};
    s.answers->files = {mine};
    QVERIFY(s.app.open());
    // Linking an existing register is silent, unlike creating one.
    QCOMPARE(s.messages->texts(), QStringList());
    // Being a link, the register stays the person's own file, and what the program saves goes
    // there.
    QCOMPARE(QFileInfo(s.registerFile()).symLinkTarget(), mine);
    QVERIFY(logIn(u"admin"_s, kPassword));
}

void FirstStartTest::unusableFileIsRefusedAndTheChoiceOfferedAgain_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    // An empty file opens as a valid SQLite database without tables, so the refusal comes from the
    // first table missed and not from opening the file.
    QTest::newRow("no register") << u"empty.db"_s << QByteArray()
                                 << u"[SQLite]no such table: 类别编号"_s;
    // The reason is left empty, so the test compares the fixed beginning of the message and
    // accepts whatever the driver adds.
    QTest::newRow("not a database") << u"notes.db"_s << QByteArray(4096, 'x') << QString();
    QTest::newRow("quote would end the connection string")
        << u"o'neil.db"_s << QByteArray() << u"文件路径含有“;”“{”“}”或“'”，不能用作数据库"_s;
    // A semicolon separates the attributes of an ODBC connection string, so this name would end
    // the database path at "a" and add a Driver attribute.
    QTest::newRow("would change the connection string")
        << u"a;Driver=x.db"_s << QByteArray() << u"文件路径含有“;”“{”“}”或“'”，不能用作数据库"_s;
}

void FirstStartTest::unusableFileIsRefusedAndTheChoiceOfferedAgain() {
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    FirstStart s;
    const QString file = s.env.filePath(name);
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(contents);
    written.close();
    // The second choice is needed because a refused file leads back to the question; Quit then
    // ends the start.
    s.answers->choices = {Choice::ExistingFile, Choice::Quit};
    s.answers->files = {file};
    QVERIFY(!s.app.open());
    QCOMPARE(s.answers->askedFolders.size(), 2);
    QCOMPARE(s.messages->texts().size(), 1);
    // A prefix is compared because the driver's text may go on after the expected reason.
    QVERIFY2(s.messages->lastText().startsWith(u"%1 不是可用的数据库：%2"_s.arg(file, reason)),
             qPrintable(s.messages->lastText()));
    // A refused file must not leave a link behind, or the next start would take it for the
    // register.
    QVERIFY(!QFileInfo(s.registerFile()).isSymLink());
    QVERIFY(!openWindow(u"w_login"_s));
}

void FirstStartTest::cancelledPasswordOffersTheChoiceAgain() {
    FirstStart s;
    // No passwords are scripted, so NewRegister and DemoRegister are both cancelled at the
    // password and lead back to the choice. With the final Quit that makes three questions.
    s.answers->choices = {Choice::NewRegister, Choice::DemoRegister, Choice::Quit};
    QVERIFY(!s.app.open());
    QCOMPARE(s.answers->askedFolders.size(), 3);
    QVERIFY(!QFile::exists(s.registerFile()));
}

void FirstStartTest::quitEndsWithoutARegister() {
    FirstStart s;
    // Nothing is scripted, so the first question is answered with Quit.
    QVERIFY(!s.app.open());
    QCOMPARE(s.messages->texts(), QStringList());
    QVERIFY(!QFile::exists(s.registerFile()));
    QVERIFY(!openWindow(u"w_login"_s));
}

void FirstStartTest::secondStartFindsTheRegister() {
    FirstStart s;
    s.answers->choices = {Choice::NewRegister};
    s.answers->passwords = {{kPassword, kPassword}};
    QVERIFY(s.app.open());
    s.restart();
    QVERIFY(s.app.open());
    // restart() made a new answers object, so an empty list means that the second start asked
    // nothing, not that the record was kept.
    QCOMPARE(s.answers->askedFolders, QStringList());
    QCOMPARE(s.messages->texts(), QStringList());
    QCOMPARE(QDir::currentPath(), s.folder());
    QVERIFY(logIn(u"admin"_s, kPassword));
}

void FirstStartTest::registerFolderIsASetting() {
    FirstStart s;
    const QString own = s.env.filePath(u"registers/2027"_s);
    // The temporary QSettings writes its value when it is destroyed at the end of the statement,
    // so the setting is on disk before open() reads it.
    QSettings(s.env.filePath(u"config/pelx/pelx.conf"_s), QSettings::IniFormat)
        .setValue(u"register/folder"_s, own);
    s.answers->choices = {Choice::NewRegister};
    s.answers->passwords = {{kPassword, kPassword}};
    QVERIFY(s.app.open());
    QCOMPARE(s.answers->askedFolders, QStringList{own});
    QVERIFY(QFile::exists(own + u"/pelx.db"_s));
    // The default folder must not be created beside the chosen one.
    QVERIFY(!QFile::exists(s.folder()));
}

void FirstStartTest::relativeRegisterFolderIsReplacedByTheDefault() {
    FirstStart s;
    QSettings(s.env.filePath(u"config/pelx/pelx.conf"_s), QSettings::IniFormat)
        .setValue(u"register/folder"_s, u"registers"_s);
    // The script is empty, so the start ends with Quit after the folder is settled; the
    // replacement and its message are what counts here.
    QVERIFY(!s.app.open());
    QCOMPARE(s.messages->texts().size(), 1);
    QVERIFY(s.messages->lastText().startsWith(
        u"设置 register/folder 的值“registers”无效，改用默认值“%1”"_s.arg(s.folder())));
    QCOMPARE(s.answers->askedFolders, QStringList{s.folder()});
}

void FirstStartTest::runDirectoryIsUsedAsItIs() {
    FirstStart s;
    // The driver library in the current folder is what marks it as a run directory. No register is
    // put beside it, so the start has to fail there instead of turning to the first-start
    // questions.
    QVERIFY(
        QFile::link(test::TestEnvironment::driverPath(), s.env.filePath(u"libsqlite3odbc.so"_s)));
    QVERIFY(!s.app.open());
    QCOMPARE(s.answers->askedFolders, QStringList());
    QVERIFY(s.messages->lastText().startsWith(u"数据库不存在或连接失败"_s));
    QCOMPARE(QDir::currentPath(), s.env.path());
    QVERIFY(!QFile::exists(s.folder()));
}

void FirstStartTest::unusableRegisterFolderIsReported() {
    FirstStart s;
    // A plain file takes the place of the "data" folder, so "data/pelx" cannot be created below
    // it.
    QFile plain(s.env.filePath(u"data"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(!s.app.open());
    QCOMPARE(s.messages->texts(),
             QStringList{u"不能使用数据库文件夹：不能建立文件夹 %1"_s.arg(s.folder())});
    // The folder is tried before the questions, so nobody chooses a password for a register that
    // has no place to go.
    QCOMPARE(s.answers->askedFolders, QStringList());
}

}  // namespace pelx

QTEST_MAIN(pelx::FirstStartTest)
#include "tst_first_start.moc"
