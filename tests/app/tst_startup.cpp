/*
 * Starts the program in a run directory that each test prepares in its own way, then checks what
 * the user would see and what is left on disk. The preparation has to come before open(), which
 * turns the settings into the ODBC data source entry and connects to the register. Afterwards the
 * tests compare the recorded messages, the visible windows, and the contents and permissions of
 * the files. A start that fails must return false and leave no window open; one that succeeds ends
 * at the login window.
 */
#include "app/backup_record.h"
#include "app/settings.h"
#include "db/transaction.h"
#include "register/sqlite_file.h"
#include "run_directory.h"
#include "support/lock_holder.h"
#include "support/write_block.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <unistd.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

using Entry = std::pair<QString, QString>;

// The entries of one section of an ini file, in file order.
QList<Entry> section(const QString& file, const QString& name) {
    // The lines are split by hand because QSettings would sort the keys and read a comma as a list
    // separator. A file that cannot be opened gives an empty list.
    QFile ini(file);
    if (!ini.open(QIODevice::ReadOnly)) return {};
    QList<Entry> entries;
    bool inside = false;
    for (const QString& raw : QString::fromUtf8(ini.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            // Any other section header ends the section, and a repeated header of the same name
            // resumes it.
            inside = line == u'[' + name + u']';
        } else if (inside && line.contains(u'=')) {
            // Only the first equals sign separates, so a value may contain more of them: "a=b=c"
            // gives "a" and "b=c".
            const qsizetype eq = line.indexOf(u'=');
            entries.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
        }
    }
    return entries;
}

// The first of several equal keys wins. The marker for a missing key keeps it apart from a key
// with an empty value.
QString valueIn(const QList<Entry>& entries, const QString& key) {
    for (const Entry& e : entries)
        if (e.first == key) return e.second;
    return u"(absent)"_s;
}

// Mode 0600: both the settings file and the data source file hold the database password.
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions permissionsOf(const QString& path) {
    // ReadUser/WriteUser mirror the owner bits for the owner; compare the plain bits.
    return QFile::permissions(path) &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

// The marker for an unreadable file differs from an empty one, so a file that vanishes during a
// test does not compare equal to an empty file.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Ends the test program on failure, since a QVERIFY in a helper would return from the helper only
// and let the test run on.
void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
}

void writeSetting(test::RunDirectory& run, const QString& key, const QString& value) {
    // QSettings writes its changes when it is destroyed, so the value is on disk by the time this
    // function returns.
    QSettings own(run.env().filePath(u"config/pelx/pelx.conf"_s), QSettings::IniFormat);
    own.setValue(key, value);
}

// A file that not even root can write while this lives: immutable for root, read-only
// for anyone else.
class Unwritable {
public:
    explicit Unwritable(const QString& path) : path_(path) {
        // Root passes over permission bits, hence the immutable flag for it. chattr may be missing
        // or the file system may not support the flag; made() is then false and the test has to
        // skip.
        made_ = geteuid() == 0 ? QProcess::execute(u"chattr"_s, {u"+i"_s, path}) == 0
                               : QFile::setPermissions(path, QFileDevice::ReadOwner);
    }
    ~Unwritable() {
        // While the flag is set the file cannot be deleted either. Declare an Unwritable after its
        // RunDirectory, so that it is destroyed first and the directory can be cleared.
        if (made_ && geteuid() == 0) QProcess::execute(u"chattr"_s, {u"-i"_s, path_});
    }
    bool made() const { return made_; }

private:
    QString path_;
    bool made_ = false;
};

// Hidden top-level widgets do not count, as Qt may keep some that the user never sees.
bool anyWindowOpen() {
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void missingDatabaseIsReportedAndEndsTheProgram();
    void databaseOpensTheLogin();
    void dataSourceWrittenInOrder();
    void existingDataSourceOverwritten();
    void settingsWrittenWithDefaults();
    void settingsOfTheUserAreKept();
    void unusableRegisterIsReportedAndEndsTheProgram_data();
    void unusableRegisterIsReportedAndEndsTheProgram();
    void registerWithoutAccountsOpensTheLogin();
    void lockAtStartIsReported();
    void damagedRegisterIsReportedWithItsLastBackup_data();
    void damagedRegisterIsReportedWithItsLastBackup();
    void invalidTimeoutIsReplacedAndReported_data();
    void invalidTimeoutIsReplacedAndReported();
    void invalidNamesAreReplacedAndReported();
    void handWrittenCommaIsKept();
    void lineBreakIsNeverWrittenToTheDataSource_data();
    void lineBreakIsNeverWrittenToTheDataSource();
    void unwritableDataSourceFileEndsTheProgram();
    void unwritableDataSourceFileEndsTheProgramEvenWithTheRightEntry();
    void unwritableSettingsFolderIsReportedOnce_data();
    void unwritableSettingsFolderIsReportedOnce();
};

void StartupTest::missingDatabaseIsReportedAndEndsTheProgram() {
    test::RunDirectory run(false);
    QVERIFY(!run.app().open());
    // The driver's own text is taken from the transaction instead of being spelled out, so the
    // test holds for whichever driver is in use.
    const QString driverText = run.app().globals().sqlca->sqlErrText();
    QVERIFY(!driverText.isEmpty());
    QCOMPARE(run.messages().shown().size(), 1);
    QCOMPARE(run.messages().shown().first().title, u"提示"_s);
    QCOMPARE(run.messages().lastText(), u"数据库不存在或连接失败"_s + driverText);
    QVERIFY(!run.messages().shown().first().question);
    QVERIFY(!anyWindowOpen());
    // SQLite by itself would create a missing file on connecting; a failed start must not leave an
    // empty register behind.
    QVERIFY(!QFile::exists(run.databaseFile()));
}

void StartupTest::databaseOpensTheLogin() {
    test::RunDirectory run(true);
    QVERIFY(run.app().open());
    QVERIFY(run.messages().shown().isEmpty());
    QWidget* login = test::openWindow(u"w_login"_s);
    QVERIFY(login);
    QCOMPARE(login->windowTitle(), u"系统登陆"_s);
    QVERIFY(run.app().globals().sqlca->isConnected());
    QCOMPARE(QCoreApplication::applicationName(), u"pelx"_s);
}

void StartupTest::dataSourceWrittenInOrder() {
    PELX_FILE_ONLY();
    test::RunDirectory run(true);
    run.app().open();
    const QString dir = QDir::currentPath();
    // Compared as a list, so a changed order, a repeated key or an extra key fails the test as
    // much as a wrong value.
    const QList<Entry> expected = {
        {u"Driver"_s, dir + u"/libsqlite3odbc.so"_s},
        {u"Uid"_s, u"dba"_s},
        {u"PWD"_s, u"wqk"_s},
        {u"start"_s, u""_s},
        {u"DatabaseFile"_s, dir + u"/pelx.db"_s},
        {u"Debug"_s, u"no"_s},
        {u"Database"_s, dir + u"/pelx.db"_s},
        {u"NoCreat"_s, u"1"_s},
        {u"Timeout"_s, u"1000"_s},  // the driver waits twice its Timeout
        {u"StepAPI"_s, u"1"_s},
    };
    const QString ini = run.env().odbcIni();
    QCOMPARE(section(ini, u"pelx"_s), expected);
    QCOMPARE(section(ini, u"ODBC Data Sources"_s), QList<Entry>({{u"pelx"_s, u"SQLite3"_s}}));
    QCOMPARE(permissionsOf(ini), ownerOnly);
}

void StartupTest::existingDataSourceOverwritten() {
    PELX_FILE_ONLY();
    test::RunDirectory run(true);
    QFile ini(run.env().odbcIni());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Each value here differs from the one the program writes, so any that survives the start
    // shows up below.
    ini.write(
        "[ODBC Data Sources]\npelx=Other\n\n"
        "[pelx]\nDriver=/elsewhere/libother.so\nDatabase=/elsewhere/other.db\n"
        "DatabaseFile=/elsewhere/other.db\nPWD=old\nNoCreat=0\nTimeout=100000\n");
    ini.close();
    // Opened to other users on purpose: the start has to narrow an existing file's permissions
    // too, not just those of a file it creates.
    QFile::setPermissions(ini.fileName(), ownerOnly | QFileDevice::ReadOther);

    QVERIFY(run.app().open());
    const QString dir = QDir::currentPath();
    const QList<Entry> pelx = section(ini.fileName(), u"pelx"_s);
    QCOMPARE(valueIn(pelx, u"Driver"_s), dir + u"/libsqlite3odbc.so"_s);
    QCOMPARE(valueIn(pelx, u"Database"_s), dir + u"/pelx.db"_s);
    QCOMPARE(valueIn(pelx, u"DatabaseFile"_s), dir + u"/pelx.db"_s);
    QCOMPARE(valueIn(pelx, u"PWD"_s), u"wqk"_s);
    QCOMPARE(valueIn(pelx, u"NoCreat"_s), u"1"_s);
    QCOMPARE(valueIn(pelx, u"Timeout"_s), u"1000"_s);
    QCOMPARE(valueIn(section(ini.fileName(), u"ODBC Data Sources"_s), u"pelx"_s), u"SQLite3"_s);
    QCOMPARE(permissionsOf(ini.fileName()), ownerOnly);
}

void StartupTest::settingsWrittenWithDefaults() {
    PELX_FILE_ONLY();
    // There is no register, so this start fails; the settings must be written all the same.
    test::RunDirectory run(false);
    run.app().open();
    const QString file = run.env().filePath(u"config/pelx/pelx.conf"_s);
    QCOMPARE(settingsFilePath(), file);
    QVERIFY(QFile::exists(file));
    QCOMPARE(permissionsOf(file), ownerOnly);
    QSettings written(file, QSettings::IniFormat);
    QCOMPARE(written.value(u"database/password"_s).toString(), u"wqk"_s);
    QCOMPARE(written.value(u"database/driverName"_s).toString(), u"SQLite3"_s);
    QCOMPARE(written.value(u"database/driverLibrary"_s).toString(), u"libsqlite3odbc.so"_s);
    QCOMPARE(written.value(u"database/timeout"_s).toInt(), 2000);
    QVERIFY(!written.value(u"frame/makerAddress"_s).toString().isEmpty());
}

void StartupTest::settingsOfTheUserAreKept() {
    PELX_FILE_ONLY();
    test::RunDirectory run(true);
    const QString file = run.env().filePath(u"config/pelx/pelx.conf"_s);
    QDir().mkpath(run.env().filePath(u"config/pelx"_s));
    {
        // The block ends the life of the QSettings object, which writes the file; the permissions
        // can only be widened once it exists.
        QSettings own(file, QSettings::IniFormat);
        own.setValue(u"database/password"_s, u"other secret"_s);
        own.setValue(u"database/timeout"_s, 500);
        own.setValue(u"frame/makerAddress"_s, u"https://maker.example.net"_s);
    }
    QFile::setPermissions(file, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    QVERIFY(run.app().open());
    QCOMPARE(run.app().settings().makerAddress, u"https://maker.example.net"_s);
    const QList<Entry> pelx = section(run.env().odbcIni(), u"pelx"_s);
    QCOMPARE(valueIn(pelx, u"PWD"_s), u"other secret"_s);
    // The setting of 500 ms is halved for the driver, which waits twice its Timeout: 2 x 250 =
    // 500.
    QCOMPARE(valueIn(pelx, u"Timeout"_s), u"250"_s);
    QCOMPARE(permissionsOf(file), ownerOnly);
    QSettings kept(file, QSettings::IniFormat);
    QCOMPARE(kept.value(u"database/password"_s).toString(), u"other secret"_s);
    // The user's file had no driverName: missing settings are filled in beside the ones that are
    // kept.
    QCOMPARE(kept.value(u"database/driverName"_s).toString(), u"SQLite3"_s);
}

using Prepare = std::function<void(test::RunDirectory&)>;

// Each row pairs a way to spoil the register with the exact reason expected after the fixed
// opening of the message.
void StartupTest::unusableRegisterIsReportedAndEndsTheProgram_data() {
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<QString>("reason");
    // What is in the file where the register should be: the server has no file.
    if (!test::onServer()) {
        // An empty file is a valid SQLite database without tables, so the fault shows only when
        // the first table is queried.
        QTest::newRow("empty file")
            << Prepare([](test::RunDirectory& run) { writeFile(run.databaseFile(), {}); })
            << u"[SQLite]no such table: 类别编号 (1)"_s;
        QTest::newRow("random bytes") << Prepare([](test::RunDirectory& run) {
            QByteArray bytes;
            // A fixed formula gives the same bytes on each run. They begin 13, 151, which is not
            // the header of a SQLite file, so the driver rejects the file as a whole.
            for (int i = 0; i < 8192; ++i) bytes += char((i * 7919 + 13) % 251);
            writeFile(run.databaseFile(), bytes);
        }) << u"[SQLite]file is not a database (26)"_s;
        QTest::newRow("database without tables") << Prepare([](test::RunDirectory& run) {
            SqliteFile db;
            // Setting user_version makes SQLite write its header, so this is a real database file
            // with no tables, unlike the empty file above.
            QVERIFY(db.open(run.databaseFile()) && db.execute(u"PRAGMA user_version = 1"_s));
        }) << u"[SQLite]no such table: 类别编号 (1)"_s;
    }
    QTest::newRow("no accounts table") << Prepare([](test::RunDirectory& run) {
        QVERIFY(run.writeRegister());
        QVERIFY(run.execute(u"DROP TABLE 用户管理"_s));
    }) << u"缺少数据表：用户管理"_s;
    // The tables are named in the program's own order, not in the order in which they are dropped
    // here.
    QTest::newRow("two tables missing") << Prepare([](test::RunDirectory& run) {
        QVERIFY(run.writeRegister());
        QVERIFY(run.execute(u"DROP TABLE 借还记录"_s));
        QVERIFY(run.execute(u"DROP TABLE 员工信息"_s));
    }) << u"缺少数据表：员工信息、借还记录"_s;
    // The loss of this table comes back as the driver's error and not in the list of missing
    // tables, so the text depends on the database in use.
    QTest::newRow("no first table")
        << Prepare([](test::RunDirectory& run) {
               QVERIFY(run.writeRegister());
               QVERIFY(run.execute(u"DROP TABLE 类别编号"_s));
           })
        << (test::onServer()
                ? u"ERROR: relation \"类别编号\" does not exist;\nError while preparing parameters"_s
                : u"[SQLite]no such table: 类别编号 (1)"_s);
}

// The program ends as after a failed connection, and the file stays as it was.
void StartupTest::unusableRegisterIsReportedAndEndsTheProgram() {
    QFETCH(Prepare, prepare);
    QFETCH(QString, reason);
    test::RunDirectory run(false);
    prepare(run);
    // Taken after prepare(), so it holds the spoiled file. On the server there is no file; both
    // readings then give the same marker and compare equal.
    const QByteArray before = contentsOf(run.databaseFile());
    QVERIFY(!run.app().open());
    QCOMPARE(run.messages().texts(), QStringList{u"数据库不存在或连接失败"_s + reason});
    QVERIFY(!anyWindowOpen());
    QCOMPARE(contentsOf(run.databaseFile()), before);
}

void StartupTest::lockAtStartIsReported() {
    PELX_FILE_ONLY();
    test::RunDirectory run(true);
    // Shortens the wait for the lock from the default 2000 ms to 200 ms.
    writeSetting(run, u"database/timeout"_s, u"200"_s);
    // An exclusive lock shuts out readers as well, so even the first query of the start fails.
    test::LockHolder other(run.databaseFile(), test::LockHolder::Exclusive);
    QVERIFY2(other.holding(), qPrintable(other.error()));
    QVERIFY(!run.app().open());
    QCOMPARE(run.messages().texts(),
             QStringList{u"数据库不存在或连接失败[SQLite]database is locked (5)"_s});
    QVERIFY(!anyWindowOpen());
}

void StartupTest::damagedRegisterIsReportedWithItsLastBackup_data() {
    QTest::addColumn<bool>("backedUp");
    QTest::newRow("no backup") << false;
    QTest::newRow("backup made") << true;
}

// Pages in the middle of the file overwritten, as a failing disk leaves them: the
// start says so and names the backup to put in place, and opens no window.
void StartupTest::damagedRegisterIsReportedWithItsLastBackup() {
    PELX_FILE_ONLY();
    QFETCH(bool, backedUp);
    test::RunDirectory run(true);
    const QString backup = run.env().filePath(u"备份/pelx_2026-12-31_093000.db"_s);
    // Only the record of a backup is made; no backup file exists at this path, and the message is
    // expected to name it regardless.
    if (backedUp)
        rememberBackup(run.databaseFile(),
                       {backup, QDateTime(QDate(2026, 12, 31), QTime(9, 30, 0))});
    {
        // The block closes the file, so the damage is on disk before it is read back and before
        // the program opens it.
        QFile file(run.databaseFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Rounds the middle down to a multiple of 4096: a size of 100000 gives 50000, then 49152.
        // The start of the file with its header stays whole, so it is still recognised as a
        // database.
        file.seek((file.size() / 2) & ~qint64(4095));
        file.write(QByteArray(8 * 4096, '\x55'));
    }
    const QByteArray before = contentsOf(run.databaseFile());
    QVERIFY(!run.app().open());
    QCOMPARE(run.messages().shown().size(), 1);
    const QString text = run.messages().lastText();
    const QString file = run.databaseFile();
    QVERIFY2(text.startsWith(u"数据库文件 %1 已损坏："_s.arg(file)), qPrintable(text));
    // arg() replaces both places marked %1 with the file's path.
    const QString steps =
        u"恢复方法：关闭程序，将损坏的 %1 改名保留，把备份文件复制为 %1，再启动程序。"_s.arg(file);
    const QString advice =
        backedUp ? u"\n程序不在损坏的数据上打开。最近一次备份：%1（2026-12-31 09:30:00）。"_s.arg(
                       backup) +
                       steps
                 : u"\n程序不在损坏的数据上打开。本程序没有做过这个数据库的备份。如有别处的备份"
                   u"文件，"_s +
                       steps;
    // The text between the fixed start and the advice describes the damage that was found and is
    // left open here.
    QVERIFY2(text.endsWith(advice), qPrintable(text));
    QVERIFY(!anyWindowOpen());
    QCOMPARE(contentsOf(run.databaseFile()), before);
}

void StartupTest::registerWithoutAccountsOpensTheLogin() {
    test::RunDirectory run(true);
    // An accounts table without rows is a usable register, unlike a missing table, which ends the
    // start.
    QVERIFY(run.execute(u"DELETE FROM 用户管理"_s));
    QVERIFY(run.app().open());
    QVERIFY(run.messages().shown().isEmpty());
    QVERIFY(test::openWindow(u"w_login"_s));
}

void StartupTest::invalidTimeoutIsReplacedAndReported_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("driverTimeout");
    QTest::addColumn<bool>("reported");
    // The rows from here to "empty" are refused, so the default of 2000 ms applies and the driver
    // gets 1000. This one is the first value past the upper limit.
    QTest::newRow("beyond a minute") << u"60001"_s << u"1000"_s << true;
    QTest::newRow("beyond an int") << u"99999999999"_s << u"1000"_s << true;
    QTest::newRow("negative") << u"-5"_s << u"1000"_s << true;
    QTest::newRow("no number") << u"abc"_s << u"1000"_s << true;
    QTest::newRow("fraction") << u"2.5"_s << u"1000"_s << true;
    QTest::newRow("empty") << u""_s << u"1000"_s << true;
    // Zero and 60000 are the two ends of the allowed range and are taken without a message.
    QTest::newRow("zero") << u"0"_s << u"0"_s << false;
    QTest::newRow("a minute") << u"60000"_s << u"30000"_s << false;
    // An odd value is rounded up when halved: 301 gives 151, so the driver waits 302 ms and never
    // less than the setting asks.
    QTest::newRow("odd") << u"301"_s << u"151"_s << false;
}

void StartupTest::invalidTimeoutIsReplacedAndReported() {
    PELX_FILE_ONLY();
    QFETCH(QString, value);
    QFETCH(QString, driverTimeout);
    QFETCH(bool, reported);
    test::RunDirectory run(true);
    writeSetting(run, u"database/timeout"_s, value);
    QVERIFY(run.app().open());
    // toInt() is used only for accepted rows; for a refused one the default must be in force.
    QCOMPARE(run.app().settings().timeoutMilliseconds, reported ? 2000 : value.toInt());
    QCOMPARE(valueIn(section(run.env().odbcIni(), u"pelx"_s), u"Timeout"_s), driverTimeout);
    const QString file = run.env().filePath(u"config/pelx/pelx.conf"_s);
    const QStringList expected = {
        u"设置 database/timeout 的值“%1”无效，改用默认值“2000”"
        u"（应为 0 到 60000 的整数毫秒）\n设置文件：%2"_s.arg(value, file)};
    QCOMPARE(run.messages().texts(), reported ? expected : QStringList());
    QVERIFY(test::openWindow(u"w_login"_s));
    // The default replaces the value in memory only; the user's file keeps what was typed, so it
    // can still be corrected there.
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(u"database/timeout"_s).toString(), value);
}

void StartupTest::invalidNamesAreReplacedAndReported() {
    PELX_FILE_ONLY();
    test::RunDirectory run(true);
    // The library is a bare file name looked up in the current directory, so a value with a path
    // is refused.
    writeSetting(run, u"database/driverLibrary"_s, u"../lib/other.so"_s);
    writeSetting(run, u"database/driverName"_s, u""_s);
    QVERIFY(run.app().open());
    const QString file = run.env().filePath(u"config/pelx/pelx.conf"_s);
    // Both faults share one message, with driverName first although it was written second here.
    QCOMPARE(run.messages().texts(),
             QStringList{u"设置 database/driverName 的值“”无效，改用默认值“SQLite3”\n"
                         u"设置 database/driverLibrary 的值“../lib/other.so”无效，"
                         u"改用默认值“libsqlite3odbc.so”\n设置文件：%1"_s.arg(file)});
    const QList<Entry> pelx = section(run.env().odbcIni(), u"pelx"_s);
    QCOMPARE(valueIn(pelx, u"Driver"_s), QDir::currentPath() + u"/libsqlite3odbc.so"_s);
}

void StartupTest::handWrittenCommaIsKept() {
    PELX_FILE_ONLY();
    test::RunDirectory run(true);
    QDir().mkpath(run.env().filePath(u"config/pelx"_s));
    // Written as raw text because QSettings would put quotes around the value. Unquoted, QSettings
    // reads it as a list of two, and the password must still come out whole.
    writeFile(run.env().filePath(u"config/pelx/pelx.conf"_s), "[database]\npassword=se,cret\n");
    QVERIFY(run.app().open());
    QCOMPARE(valueIn(section(run.env().odbcIni(), u"pelx"_s), u"PWD"_s), u"se,cret"_s);
}

void StartupTest::lineBreakIsNeverWrittenToTheDataSource_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    // The %1 is filled with the key in each row. The directory row then adds a new %1 for the run
    // directory, known only once the test runs; the password row has none left, so the later arg()
    // leaves its text as it is.
    const QString prefix = u"数据源 pelx 的值 %1 含有换行或控制字符，不能写入数据源文件："_s;
    QTest::newRow("directory") << u"run\n[other]"_s << u"wqk"_s
                               << prefix.arg(u"Driver"_s) +
                                      u"“%1/run\\n[other]/libsqlite3odbc.so”"_s;
    // Written unchanged, this password would put a second Driver line into the entry. The message
    // names the setting but does not show the value.
    QTest::newRow("password") << u""_s << u"a\r\nDriver=/x.so"_s
                              << prefix.arg(u"PWD"_s) + u"（设置 database/password，密码不显示）"_s;
}

// The per-user file is shared with other programs: not a byte of it changes.
void StartupTest::lineBreakIsNeverWrittenToTheDataSource() {
    PELX_FILE_ONLY();
    QFETCH(QString, directory);
    QFETCH(QString, password);
    QFETCH(QString, message);
    test::RunDirectory run(true);
    // The spaces around the equals signs differ from the program's own style, so even a harmless
    // rewrite of the file would be noticed.
    const QByteArray before =
        "[ODBC Data Sources]\nother = Other Driver\n\n[other]\nDriver = /usr/lib/other.so\n";
    writeFile(run.env().odbcIni(), before);
    writeSetting(run, u"database/password"_s, password);
    if (!directory.isEmpty()) {
        QVERIFY(QDir(run.env().path()).mkdir(directory));
        QVERIFY(QFile::link(test::TestEnvironment::driverPath(),
                            run.env().filePath(directory + u"/libsqlite3odbc.so"_s)));
        // The Driver value is built from the current directory, so the line break reaches it this
        // way. The link keeps the driver library present there, which leaves the line break as the
        // only obstacle.
        QVERIFY(QDir::setCurrent(run.env().filePath(directory)));
    }
    QVERIFY(!run.app().open());
    QCOMPARE(run.messages().texts(), QStringList{message.arg(run.env().path())});
    QCOMPARE(contentsOf(run.env().odbcIni()), before);
    QVERIFY(!anyWindowOpen());
}

// Even root cannot write below a plain file.
void StartupTest::unwritableDataSourceFileEndsTheProgram() {
    test::RunDirectory run(true);
    writeFile(run.env().filePath(u"plain"_s), "x");
    const QString ini = run.env().filePath(u"plain/odbc.ini"_s);
    // ODBCINI names the per-user data source file for unixODBC. It has to be set before open(),
    // and its parent here is a plain file, hence "Not a directory".
    qputenv("ODBCINI", QFile::encodeName(ini));
    QVERIFY(!run.app().open());
    QCOMPARE(run.messages().texts(),
             QStringList{u"不能写入数据源 pelx：%1: Not a directory"_s.arg(ini)});
    QVERIFY(!anyWindowOpen());
}

// The driver could not read the entry from a file it cannot write.
void StartupTest::unwritableDataSourceFileEndsTheProgramEvenWithTheRightEntry() {
    test::RunDirectory run(true);
    const QString dir = QDir::currentPath();
    // The same entry the program would write, so nothing in the file needs changing; the start
    // must fail even so.
    writeFile(run.env().odbcIni(),
              u"[ODBC Data Sources]\npelx=SQLite3\n\n[pelx]\nDriver=%1/libsqlite3odbc.so\n"
              u"Uid=dba\nPWD=wqk\nstart=\nDatabaseFile=%1/pelx.db\nDebug=no\n"
              u"Database=%1/pelx.db\nNoCreat=1\nTimeout=1000\n"_s.arg(dir)
                  .toUtf8());
    Unwritable locked(run.env().odbcIni());
    if (!locked.made()) QSKIP("cannot make a file unwritable here");
    QVERIFY(!run.app().open());
    // The system gives a different error for the immutable flag than for missing write permission.
    const QString reason = geteuid() == 0 ? u"Operation not permitted"_s : u"Permission denied"_s;
    QCOMPARE(run.messages().texts(),
             QStringList{u"不能写入数据源 pelx：%1: %2"_s.arg(run.env().odbcIni(), reason)});
    QVERIFY(!anyWindowOpen());
}

void StartupTest::unwritableSettingsFolderIsReportedOnce_data() {
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("reason");
    const QString notPermitted =
        geteuid() == 0 ? u"Operation not permitted"_s : u"Permission denied"_s;
    // The %1 stays open in this row and is filled by the test, which alone knows the run
    // directory. Here the missing folder pelx cannot be made; in the next row it exists but takes
    // no file.
    QTest::newRow("folder that cannot be made") << u"config"_s << u"不能创建文件夹 %1/pelx"_s;
    QTest::newRow("folder that cannot be written") << u"config/pelx"_s << notPermitted;
}

// The program runs on the defaults, and says so once.
void StartupTest::unwritableSettingsFolderIsReportedOnce() {
    PELX_FILE_ONLY();
    QFETCH(QString, blocked);
    QFETCH(QString, reason);
    test::RunDirectory run(true);
    const QString folder = run.env().filePath(blocked);
    // The folder must exist before it is blocked. The block is declared after the run directory
    // and so is lifted before that is cleared.
    QVERIFY(QDir().mkpath(folder));
    test::WriteBlock block(folder);
    if (!block.blocking()) QSKIP("cannot make a folder unwritable here");
    QVERIFY(run.app().open());
    const QString file = run.env().filePath(u"config/pelx/pelx.conf"_s);
    // Only the reason for a folder that cannot be made has a place for the path.
    if (reason.contains(u"%1"_s)) reason = reason.arg(run.env().filePath(u"config"_s));
    QCOMPARE(run.messages().texts(),
             QStringList{u"不能写入设置文件 %1：%2\n缺少的设置本次使用默认值，未能写入文件"_s.arg(
                 file, reason)});
    QCOMPARE(run.app().settings().timeoutMilliseconds, 2000);
    QVERIFY(test::openWindow(u"w_login"_s));
    QVERIFY(!QFile::exists(file));
}

}  // namespace pelx

QTEST_MAIN(pelx::StartupTest)
#include "tst_startup.moc"
