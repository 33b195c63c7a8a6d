#include "app/settings.h"
#include "db/transaction.h"
#include "run_directory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

using Entry = std::pair<QString, QString>;

// The entries of one section of an ini file, in file order.
QList<Entry> section(const QString& file, const QString& name) {
    QFile ini(file);
    if (!ini.open(QIODevice::ReadOnly)) return {};
    QList<Entry> entries;
    bool inside = false;
    for (const QString& raw : QString::fromUtf8(ini.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inside = line == u'[' + name + u']';
        } else if (inside && line.contains(u'=')) {
            const qsizetype eq = line.indexOf(u'=');
            entries.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
        }
    }
    return entries;
}

QString valueIn(const QList<Entry>& entries, const QString& key) {
    for (const Entry& e : entries)
        if (e.first == key) return e.second;
    return u"(absent)"_s;
}

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions permissionsOf(const QString& path) {
    // ReadUser/WriteUser mirror the owner bits for the owner; compare the plain bits.
    return QFile::permissions(path) &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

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
};

void StartupTest::missingDatabaseIsReportedAndEndsTheProgram() {
    test::RunDirectory run(false);
    QVERIFY(!run.app().open());
    const QString driverText = run.app().globals().sqlca->sqlErrText();
    QVERIFY(!driverText.isEmpty());
    QCOMPARE(run.messages().shown().size(), 1);
    QCOMPARE(run.messages().shown().first().title, u"提示"_s);
    QCOMPARE(run.messages().lastText(), u"数据库不存在或连接失败"_s + driverText);
    QVERIFY(!run.messages().shown().first().question);
    QVERIFY(!anyWindowOpen());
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
    test::RunDirectory run(true);
    run.app().open();
    const QString dir = QDir::currentPath();
    const QList<Entry> expected = {
        {u"Driver"_s, dir + u"/libsqlite3odbc.so"_s},
        {u"Uid"_s, u"dba"_s},
        {u"PWD"_s, u"wqk"_s},
        {u"start"_s, u""_s},
        {u"DatabaseFile"_s, dir + u"/pelx.db"_s},
        {u"Debug"_s, u"no"_s},
        {u"Database"_s, dir + u"/pelx.db"_s},
        {u"NoCreat"_s, u"1"_s},
        {u"Timeout"_s, u"2000"_s},
    };
    const QString ini = run.env().odbcIni();
    QCOMPARE(section(ini, u"pelx"_s), expected);
    QCOMPARE(section(ini, u"ODBC Data Sources"_s), QList<Entry>({{u"pelx"_s, u"SQLite3"_s}}));
    QCOMPARE(permissionsOf(ini), ownerOnly);
}

void StartupTest::existingDataSourceOverwritten() {
    test::RunDirectory run(true);
    QFile ini(run.env().odbcIni());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(
        "[ODBC Data Sources]\npelx=Other\n\n"
        "[pelx]\nDriver=/elsewhere/libother.so\nDatabase=/elsewhere/other.db\n"
        "DatabaseFile=/elsewhere/other.db\nPWD=old\nNoCreat=0\nTimeout=100000\n");
    ini.close();
    QFile::setPermissions(ini.fileName(), ownerOnly | QFileDevice::ReadOther);

    QVERIFY(run.app().open());
    const QString dir = QDir::currentPath();
    const QList<Entry> pelx = section(ini.fileName(), u"pelx"_s);
    QCOMPARE(valueIn(pelx, u"Driver"_s), dir + u"/libsqlite3odbc.so"_s);
    QCOMPARE(valueIn(pelx, u"Database"_s), dir + u"/pelx.db"_s);
    QCOMPARE(valueIn(pelx, u"DatabaseFile"_s), dir + u"/pelx.db"_s);
    QCOMPARE(valueIn(pelx, u"PWD"_s), u"wqk"_s);
    QCOMPARE(valueIn(pelx, u"NoCreat"_s), u"1"_s);
    QCOMPARE(valueIn(pelx, u"Timeout"_s), u"2000"_s);
    QCOMPARE(valueIn(section(ini.fileName(), u"ODBC Data Sources"_s), u"pelx"_s), u"SQLite3"_s);
    QCOMPARE(permissionsOf(ini.fileName()), ownerOnly);
}

void StartupTest::settingsWrittenWithDefaults() {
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
    test::RunDirectory run(true);
    const QString file = run.env().filePath(u"config/pelx/pelx.conf"_s);
    QDir().mkpath(run.env().filePath(u"config/pelx"_s));
    {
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
    QCOMPARE(valueIn(pelx, u"Timeout"_s), u"500"_s);
    QCOMPARE(permissionsOf(file), ownerOnly);
    QSettings kept(file, QSettings::IniFormat);
    QCOMPARE(kept.value(u"database/password"_s).toString(), u"other secret"_s);
    QCOMPARE(kept.value(u"database/driverName"_s).toString(), u"SQLite3"_s);
}

}  // namespace pelx

QTEST_MAIN(pelx::StartupTest)
#include "tst_startup.moc"
