/*
 * Starts the program with server settings in its configuration file and checks the data source it
 * writes, the defaults it puts in place of invalid settings, and the message or window in which
 * startup ends. Settings have to be on disk before app().open(). Tests that need no server name
 * port 1 on the local machine and expect the connection to fail; the others declare a database
 * with PELX_SERVER_DATABASE and, where a register is needed, fill it with writeServerRegister
 * before the start.
 */
#include "app/settings.h"
#include "db/transaction.h"
#include "register/database_writer.h"
#include "run_directory.h"
#include "support/test_server.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "dataview/widgets/data_view_control.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

using Entry = std::pair<QString, QString>;

// The entries of one section of an ini file, in file order.
QList<Entry> section(const QString& file, const QString& name) {
    QFile ini(file);
    // An unreadable file gives an empty list, just as a missing section does.
    if (!ini.open(QIODevice::ReadOnly)) return {};
    QList<Entry> entries;
    bool inside = false;
    for (const QString& raw : QString::fromUtf8(ini.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            // Every header line sets this anew, so entries count only between [name] and the next
            // header.
            inside = line == u'[' + name + u']';
        } else if (inside && line.contains(u'=')) {
            // Only the first equals sign separates key and value. "ConnSettings = SET lock_timeout
            // = 3000" gives the key ConnSettings and the value "SET lock_timeout = 3000".
            const qsizetype eq = line.indexOf(u'=');
            entries.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
        }
    }
    return entries;
}

// Adds to the settings already in the file and replaces those with the same key, so calls can be
// stacked. The QSettings object writes to disk when it is destroyed at the end, before the caller
// opens the program.
void writeSettings(test::RunDirectory& run, const QList<Entry>& values) {
    QSettings own(run.env().filePath(u"config/pelx/pelx.conf"_s), QSettings::IniFormat);
    for (const auto& [key, value] : values) own.setValue(key, value);
}

void useServer(test::RunDirectory& run, const ServerAddress& server, const QString& password) {
    writeSettings(run, {{u"server/host"_s, server.host},
                        {u"server/port"_s, QString::number(server.port)},
                        {u"server/database"_s, server.database},
                        {u"server/user"_s, server.user},
                        {u"server/sslmode"_s, u"disable"_s},
                        {u"database/password"_s, password}});
}

// Fills the database with a register holding demo data and the passwords known to RunDirectory. A
// failure is printed and returned as false, leaving it to the caller's QVERIFY to end the test.
bool writeServerRegister(const test::ServerDatabase& db) {
    DatabaseOptions options;
    options.adminPassword = test::RunDirectory::adminPassword;
    options.demo = true;
    options.operatorPassword = test::RunDirectory::operatorPassword;
    QString error;
    if (writeServerDatabase(db.connectString(), options, &error)) return true;
    qWarning("%s", qPrintable(error));
    return false;
}

}  // namespace

class ServerStartupTest : public QObject {
    Q_OBJECT
private slots:
    void dataSourceForTheServerWrittenInOrder();
    void serverTimeoutsGoToTheDataSource();
    void serverSettingsAreChecked_data();
    void serverSettingsAreChecked();
    void unreachableServerIsReported();
    void registerOnTheServerOpensTheLogin();
    void administratorLogsInOnTheServer();
    void serverDatabaseWithoutRegisterIsReported();
};

void ServerStartupTest::dataSourceForTheServerWrittenInOrder() {
    test::RunDirectory run(false);
    writeSettings(run, {{u"server/host"_s, u"127.0.0.1"_s},
                        {u"server/port"_s, u"1"_s},
                        {u"server/database"_s, u"资产"_s},
                        {u"server/user"_s, u"clerk"_s},
                        {u"database/password"_s, u"s;e}c"_s},
                        {u"database/timeout"_s, u"3000"_s}});
    // The result is not looked at: nothing is expected to answer on port 1, and the data source
    // has to be written all the same.
    run.app().open();
    // The list is compared in order. The password must arrive unchanged despite its semicolon and
    // brace, and settings not given above show their defaults: sslmode prefer, 10 seconds to
    // connect and 30 seconds for a query, written as 30000 milliseconds.
    const QList<Entry> expected = {
        {u"Driver"_s, u"PostgreSQL Unicode"_s},
        {u"Uid"_s, u"clerk"_s},
        {u"PWD"_s, u"s;e}c"_s},
        {u"start"_s, u""_s},
        {u"DatabaseFile"_s, u""_s},
        {u"Debug"_s, u"no"_s},
        {u"Servername"_s, u"127.0.0.1"_s},
        {u"Port"_s, u"1"_s},
        {u"Database"_s, u"资产"_s},
        {u"Username"_s, u"clerk"_s},
        {u"Password"_s, u"s;e}c"_s},
        {u"SSLmode"_s, u"prefer"_s},
        {u"UseServerSidePrepare"_s, u"1"_s},
        {u"LFConversion"_s, u"0"_s},
        {u"ConnSettings"_s, u"SET lock_timeout = 3000; SET statement_timeout = 30000"_s},
        {u"pqopt"_s, u"connect_timeout=10 tcp_user_timeout=30000"_s},
        {u"KeepaliveTime"_s, u"5"_s},
        {u"KeepaliveInterval"_s, u"5"_s},
    };
    QCOMPARE(section(run.env().odbcIni(), u"pelx"_s), expected);
    // The index section must list this one data source, with the same driver as above.
    QCOMPARE(section(run.env().odbcIni(), u"ODBC Data Sources"_s),
             QList<Entry>({{u"pelx"_s, u"PostgreSQL Unicode"_s}}));
}

void ServerStartupTest::serverTimeoutsGoToTheDataSource() {
    test::RunDirectory run(false);
    writeSettings(run, {{u"server/host"_s, u"127.0.0.1"_s},
                        {u"server/port"_s, u"1"_s},
                        {u"server/connectTimeout"_s, u"4"_s},
                        {u"server/queryTimeout"_s, u"75"_s},
                        {u"database/timeout"_s, u"1500"_s}});
    run.app().open();
    const QList<Entry> values = section(run.env().odbcIni(), u"pelx"_s);
    const auto value = [&values](const QString& name) {
        for (const auto& [key, text] : values)
            if (key == name) return text;
        // A marker instead of an empty text, so a missing key shows up as such when a comparison
        // fails.
        return u"(absent)"_s;
    };
    // database/timeout is already in milliseconds and passes through as 1500. The query timeout is
    // in seconds, so 75 becomes 75000, both for the statement and for tcp_user_timeout, while
    // connect_timeout stays in seconds.
    QCOMPARE(value(u"ConnSettings"_s), u"SET lock_timeout = 1500; SET statement_timeout = 75000"_s);
    QCOMPARE(value(u"pqopt"_s), u"connect_timeout=4 tcp_user_timeout=75000"_s);
}

// Each row gives a setting, a value that must be refused and the default used in its place. Port
// values 0 and 65536 lie just outside the valid range, and 3601 seconds is one more than an hour.
void ServerStartupTest::serverSettingsAreChecked_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("used");
    QTest::newRow("port zero") << u"server/port"_s << u"0"_s << u"5432"_s;
    QTest::newRow("port too large") << u"server/port"_s << u"65536"_s << u"5432"_s;
    QTest::newRow("port no number") << u"server/port"_s << u"pg"_s << u"5432"_s;
    QTest::newRow("host with a blank") << u"server/host"_s << u"db host"_s << u""_s;
    QTest::newRow("host with a semicolon") << u"server/host"_s << u"db;x=1"_s << u""_s;
    QTest::newRow("no database") << u"server/database"_s << u""_s << u"pelx"_s;
    QTest::newRow("user with a brace") << u"server/user"_s << u"dba}"_s << u"dba"_s;
    QTest::newRow("unknown sslmode") << u"server/sslmode"_s << u"maybe"_s << u"prefer"_s;
    QTest::newRow("connect timeout zero") << u"server/connectTimeout"_s << u"0"_s << u"10"_s;
    QTest::newRow("query timeout no number") << u"server/queryTimeout"_s << u"30s"_s << u"30"_s;
    QTest::newRow("query timeout over an hour") << u"server/queryTimeout"_s << u"3601"_s << u"30"_s;
}

// The program goes on to a server where nothing listens; only the first message counts.
void ServerStartupTest::serverSettingsAreChecked() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, used);
    test::RunDirectory run(false);
    writeSettings(run, {{u"server/host"_s, u"127.0.0.1"_s}, {u"server/port"_s, u"1"_s}});
    // The second call replaces the port or adds another key. For "port zero" the host from the
    // first call stays and the port becomes 0.
    writeSettings(run, {{key, value}});
    QVERIFY(!run.app().open());
    QVERIFY(run.messages().shown().size() >= 1);
    const QString first = run.messages().shown().first().text;
    // For "port zero" the message has to begin 设置 server/port 的值“0”无效，改用默认值“5432”.
    QVERIFY2(first.startsWith(u"设置 %1 的值“%2”无效，改用默认值“%3”"_s.arg(key, value, used)),
             qPrintable(first));
    // The default applies to the run only; the file must keep what the user wrote.
    QSettings kept(run.env().filePath(u"config/pelx/pelx.conf"_s), QSettings::IniFormat);
    QCOMPARE(kept.value(key).toString(), value);
}

void ServerStartupTest::unreachableServerIsReported() {
    test::RunDirectory run(false);
    writeSettings(run, {{u"server/host"_s, u"127.0.0.1"_s}, {u"server/port"_s, u"1"_s}});
    QVERIFY(!run.app().open());
    // The driver's text is still in sqlca after the failed start, and the one message shown must
    // be the fixed beginning followed by exactly that text.
    const QString driverText = run.app().globals().sqlca->sqlErrText();
    QVERIFY(driverText.contains(u"127.0.0.1"_s));
    QCOMPARE(run.messages().texts(), QStringList{u"数据库不存在或连接失败"_s + driverText});
    // A server that cannot be reached must not lead to the question for a folder, nor to the login
    // window.
    QVERIFY(run.firstStart().askedFolders.isEmpty());
    QVERIFY(!test::openWindow(u"w_login"_s));
}

void ServerStartupTest::registerOnTheServerOpensTheLogin() {
    PELX_SERVER_DATABASE(db);
    // The register has to exist before the program starts, since startup refuses a database
    // without one.
    QVERIFY(writeServerRegister(db));
    test::RunDirectory run(false);
    useServer(run, db.address(), test::ServerDatabase::password());
    QVERIFY2(run.app().open(), qPrintable(run.messages().lastText()));
    QCOMPARE(run.messages().texts(), QStringList());
    QVERIFY(test::openWindow(u"w_login"_s));
    // Shows that the login window belongs to a connection to the server and not to a local SQLite
    // file.
    QCOMPARE(run.app().globals().sqlca->dialect().name(), u"PostgreSQL"_s);
}

void ServerStartupTest::administratorLogsInOnTheServer() {
    PELX_SERVER_DATABASE(db);
    QVERIFY(writeServerRegister(db));
    test::RunDirectory run(false);
    useServer(run, db.address(), test::ServerDatabase::password());
    QVERIFY(run.app().open());
    QWidget* login = test::openWindow(u"w_login"_s);
    auto* form = login->findChild<DataViewControl*>(u"dw_1"_s);
    form->setitem(1, u"name"_s, u"admin"_s);
    form->setitem(1, u"pwd"_s, test::RunDirectory::adminPassword);
    QTest::mouseClick(login->findChild<QPushButton*>(u"cb_1"_s), Qt::LeftButton);
    QCOMPARE(run.messages().texts(), QStringList());
    QVERIFY(test::openWindow(u"w_main"_s));
    // The login must also fill the program's globals with the user's name and the right 管理员.
    QCOMPARE(run.app().globals().gs_user, u"admin"_s);
    QCOMPARE(run.app().globals().ls_qx, u"管理员"_s);
}

void ServerStartupTest::serverDatabaseWithoutRegisterIsReported() {
    PELX_SERVER_DATABASE(db);
    test::RunDirectory run(false);
    useServer(run, db.address(), test::ServerDatabase::password());
    // The database accepts connections, but writeServerRegister was not called, so startup has to
    // fail.
    QVERIFY(!run.app().open());
    const QString text = run.messages().lastText();
    // The beginning is the same as for an unreachable server; the table name 类别编号 in the rest
    // tells the two cases apart.
    QVERIFY2(text.startsWith(u"数据库不存在或连接失败"_s) && text.contains(u"类别编号"_s),
             qPrintable(text));
}

}  // namespace pelx

QTEST_MAIN(pelx::ServerStartupTest)
#include "tst_server_startup.moc"
