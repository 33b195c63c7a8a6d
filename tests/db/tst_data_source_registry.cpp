/*
 * Writes data sources through registrySet, which takes registry-style keys and puts the values
 * into an odbc.ini file, then checks that file's entries, bytes and permissions. The last part of
 * a key names the section and the value name becomes an entry in it. The tests set up a
 * TestEnvironment for the file, and two point ODBCINI at another path. One goes all the way round
 * and connects a Transaction through the data source just written.
 */
#include "db/data_source_registry.h"
#include "db/transaction.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;
using pelx::registrySet;

namespace {

// The key whose section lists the data sources by name; the key below holds the settings of one of
// them.
const QString kSources = u"hkey_current_user\\software\\odbc\\odbc.ini\\ODBC Data Sources"_s;
const QString kPelx = u"hkey_current_user\\software\\odbc\\odbc.ini\\pelx"_s;

// The file's entries in file order, as "[section] key=value".
QStringList entriesOf(const QString& path) {
    // Comment lines are not skipped and would appear as entries, so a comparison also shows
    // whether a comment survived.
    QFile file(path);
    // A marker instead of an empty list, so that a missing file cannot pass for an empty one.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {u"<unreadable>"_s};
    QStringList entries;
    QString section;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'['))
            section = line;
        else if (!line.isEmpty())
            entries << section + u' ' + line.remove(u' ');
    }
    return entries;
}

QFile::Permissions ownerOnly() {
    return QFile::ReadOwner | QFile::WriteOwner;
}

// QFile also reports what the current user may do, as separate flags. The mask leaves owner, group
// and others, so the result can be compared with ownerOnly.
QFile::Permissions permissionsOf(const QString& path) {
    return QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

}  // namespace

class TstDataSourceRegistry : public QObject {
    Q_OBJECT

private slots:
    void valuesLandInOrderInTheFileNamedByOdbcini();
    void existingDataSourceIsOverwritten();
    void valuesAlreadyThereLeaveTheFileAsItIs();
    void keysOutsideTheUserDataSourcesAreRefused_data();
    void keysOutsideTheUserDataSourcesAreRefused();
    void keyNamesIgnoreCase();
    void writtenDataSourceIsWhatTheDriverManagerReads();
    void valuesWithALineBreakAreNeverWritten_data();
    void valuesWithALineBreakAreNeverWritten();
    void unwritableFileIsRefusedWithTheReason();
};

void TstDataSourceRegistry::valuesLandInOrderInTheFileNamedByOdbcini() {
    pelx::test::TestEnvironment env;
    const QString ini = env.filePath(u"odbc-user.ini"_s);
    // Set after the environment is built, so that this path is the one in force when registrySet
    // looks for the file.
    qputenv("ODBCINI", ini.toUtf8());
    QVERIFY(registrySet(kSources, u"pelx"_s, u"SQLite3"_s));
    QVERIFY(registrySet(kPelx, u"Driver"_s, u"/run/libsqlite3odbc.so"_s));
    QVERIFY(registrySet(kPelx, u"Uid"_s, u"dba"_s));
    QVERIFY(registrySet(kPelx, u"PWD"_s, u"wqk"_s));
    // An empty value is kept as an entry, "start=", not left out.
    QVERIFY(registrySet(kPelx, u"start"_s, u""_s));
    QVERIFY(registrySet(kPelx, u"DatabaseFile"_s, u"/run/资产/pelx.db"_s));
    QVERIFY(registrySet(kPelx, u"Debug"_s, u"no"_s));

    QCOMPARE(entriesOf(ini), (QStringList{
                                 u"[ODBC Data Sources] pelx=SQLite3"_s,
                                 u"[pelx] Driver=/run/libsqlite3odbc.so"_s,
                                 u"[pelx] Uid=dba"_s,
                                 u"[pelx] PWD=wqk"_s,
                                 u"[pelx] start="_s,
                                 u"[pelx] DatabaseFile=/run/资产/pelx.db"_s,
                                 u"[pelx] Debug=no"_s,
                             }));
    // The file did not exist before, so these are the permissions registrySet gives a new one.
    QCOMPARE(permissionsOf(ini), ownerOnly());
    // The file at the environment's usual path must not appear beside the one ODBCINI names.
    QVERIFY(!QFile::exists(env.odbcIni()));
}

void TstDataSourceRegistry::existingDataSourceIsOverwritten() {
    pelx::test::TestEnvironment env;
    QFile file(env.odbcIni());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "[ODBC Data Sources]\npelx=Old Driver\n\n"
        "[pelx]\nDriver=/old/driver.so\nUid=someone\nPWD=old\nDatabase=/old/pelx.db\n");
    file.close();
    // Opened up to group and others on purpose, so that the check at the end proves the rights
    // were narrowed.
    QVERIFY(file.setPermissions(ownerOnly() | QFile::ReadGroup | QFile::ReadOther));

    QVERIFY(registrySet(kSources, u"pelx"_s, u"SQLite3"_s));
    QVERIFY(registrySet(kPelx, u"Driver"_s, u"/new/libsqlite3odbc.so"_s));
    QVERIFY(registrySet(kPelx, u"Uid"_s, u"dba"_s));
    QVERIFY(registrySet(kPelx, u"PWD"_s, u"wqk"_s));

    // Replaced values keep their place in the section, and Database, which no call touched, stays
    // with its old value.
    QCOMPARE(entriesOf(env.odbcIni()), (QStringList{
                                           u"[ODBC Data Sources] pelx=SQLite3"_s,
                                           u"[pelx] Driver=/new/libsqlite3odbc.so"_s,
                                           u"[pelx] Uid=dba"_s,
                                           u"[pelx] PWD=wqk"_s,
                                           u"[pelx] Database=/old/pelx.db"_s,
                                       }));
    QCOMPARE(permissionsOf(env.odbcIni()), ownerOnly());
}

// A start over an unchanged data source writes nothing: the file keeps its bytes,
// comments and blank lines too, and only its permissions are made the owner's.
void TstDataSourceRegistry::valuesAlreadyThereLeaveTheFileAsItIs() {
    pelx::test::TestEnvironment env;
    QFile file(env.odbcIni());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The comment, the blank lines and the spaces around the equals sign are there to be lost: a
    // rewrite of the file would hardly reproduce them byte for byte.
    const QByteArray text =
        "# mine\n[ODBC Data Sources]\npelx = SQLite3\n\n\n[pelx]\nUid=dba\nPWD=\n";
    file.write(text);
    file.close();
    QVERIFY(file.setPermissions(ownerOnly() | QFile::ReadGroup | QFile::ReadOther));

    QVERIFY(registrySet(kSources, u"pelx"_s, u"SQLite3"_s));
    // Value names match without regard to case, so uid finds Uid and nothing needs writing.
    QVERIFY(registrySet(kPelx, u"uid"_s, u"dba"_s));
    // An entry that is present but empty equals an empty value.
    QVERIFY(registrySet(kPelx, u"PWD"_s, u""_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text);
    file.close();
    QCOMPARE(permissionsOf(env.odbcIni()), ownerOnly());

    // A value that differs, in case only, or is missing is written.
    QVERIFY(registrySet(kPelx, u"Uid"_s, u"DBA"_s));
    // A missing entry is not the same as an empty one: Debug is added although its value is empty.
    QVERIFY(registrySet(kPelx, u"Debug"_s, u""_s));
    // The "# mine" line is no longer among the entries, so a call that does write drops comments.
    QCOMPARE(entriesOf(env.odbcIni()), (QStringList{
                                           u"[ODBC Data Sources] pelx=SQLite3"_s,
                                           u"[pelx] Uid=DBA"_s,
                                           u"[pelx] PWD="_s,
                                           u"[pelx] Debug="_s,
                                       }));
}

void TstDataSourceRegistry::keysOutsideTheUserDataSourcesAreRefused_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("machine root") << u"hkey_local_machine\\software\\odbc\\odbc.ini\\pelx"_s;
    QTest::newRow("drivers") << u"hkey_current_user\\software\\odbc\\odbcinst.ini\\pelx"_s;
    // The path must go exactly one level below odbc.ini. This row stops short of that, the next
    // leaves the level empty and the one after goes a level too deep.
    QTest::newRow("no section") << u"hkey_current_user\\software\\odbc\\odbc.ini"_s;
    QTest::newRow("empty section") << u"hkey_current_user\\software\\odbc\\odbc.ini\\"_s;
    QTest::newRow("below a section") << u"hkey_current_user\\software\\odbc\\odbc.ini\\pelx\\x"_s;
    QTest::newRow("other software") << u"hkey_current_user\\software\\pelx"_s;
    // Only backslashes separate the parts of a key.
    QTest::newRow("slashes") << u"hkey_current_user/software/odbc/odbc.ini/pelx"_s;
}

void TstDataSourceRegistry::keysOutsideTheUserDataSourcesAreRefused() {
    QFETCH(QString, key);
    pelx::test::TestEnvironment env;
    QVERIFY(!registrySet(key, u"Driver"_s, u"x"_s));
    // A refused key must not leave even an empty file behind.
    QVERIFY(!QFile::exists(env.odbcIni()));
}

void TstDataSourceRegistry::keyNamesIgnoreCase() {
    pelx::test::TestEnvironment env;
    QVERIFY(
        registrySet(u"HKEY_CURRENT_USER\\Software\\ODBC\\ODBC.INI\\pelx"_s, u"Debug"_s, u"no"_s));
    // The fixed part of the key matches in any case, while the section keeps the spelling it was
    // given.
    QCOMPARE(entriesOf(env.odbcIni()), QStringList{u"[pelx] Debug=no"_s});
}

void TstDataSourceRegistry::writtenDataSourceIsWhatTheDriverManagerReads() {
    pelx::test::TestEnvironment env;
    const QString database = env.filePath(u"pelx.db"_s);
    QVERIFY(registrySet(kSources, u"pelx"_s, u"SQLite3"_s));
    QVERIFY(registrySet(kPelx, u"Driver"_s, pelx::test::TestEnvironment::driverPath()));
    QVERIFY(registrySet(kPelx, u"Database"_s, database));
    // Keeps the driver from creating a missing database, which the first connect below relies on.
    QVERIFY(registrySet(kPelx, u"NoCreat"_s, u"1"_s));

    pelx::Transaction sqlca;
    sqlca.dbms = u"ODBC"_s;
    sqlca.autoCommit = false;
    // Only the data source name is given, so driver, database and options have to come from the
    // file written above.
    sqlca.dbParm = u"ConnectString='DSN=pelx'"_s;
    QCOMPARE(sqlca.connect(), -1);
    QCOMPARE(sqlca.sqlErrText(), u"[SQLite]connect failed"_s);
    QVERIFY(!QFile::exists(database));

    // An empty file is enough, since SQLite takes one of zero length as a new database. The same
    // connect now succeeds, so the database path was read from the data source.
    QFile file(database);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(sqlca.connect(), 0);
}

void TstDataSourceRegistry::valuesWithALineBreakAreNeverWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // Written as it stands, this value would start a section of its own with another Driver in it.
    QTest::newRow("line feed") << u"Database"_s << u"/run/a\n[other]\nDriver=/x.so/pelx.db"_s;
    QTest::newRow("carriage return") << u"Database"_s << u"/run/a\rb"_s;
    QTest::newRow("tab") << u"PWD"_s << u"a\tb"_s;
    // Nothing may follow the escape here: a b after \x1b would be read as one more hex digit.
    QTest::newRow("escape") << u"PWD"_s << u"a\x1b"_s;
    QTest::newRow("delete") << u"PWD"_s << u"a\x7f"_s;
    QTest::newRow("line separator") << u"PWD"_s << u"a\u2028b"_s;
    // The name is checked like the value, since a break in it would add an entry as well.
    QTest::newRow("in the name") << u"PWD\nDriver"_s << u"x"_s;
}

void TstDataSourceRegistry::valuesWithALineBreakAreNeverWritten() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    pelx::test::TestEnvironment env;
    // The comment, the spaces and the second section make any rewrite visible, and PWD already has
    // a value that must survive.
    const QByteArray before = "; shared\n[other]\nDriver = /usr/lib/other.so\n\n[pelx]\nPWD=old\n";
    QFile file(env.odbcIni());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();
    QString error;
    QVERIFY(!registrySet(kPelx, name, value, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// Even root cannot write below a plain file.
void TstDataSourceRegistry::unwritableFileIsRefusedWithTheReason() {
    pelx::test::TestEnvironment env;
    QFile plain(env.filePath(u"plain"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A path that treats a plain file as a directory fails for every user, where a test based on
    // permissions would pass for root.
    const QString ini = plain.fileName() + u"/odbc.ini"_s;
    qputenv("ODBCINI", QFile::encodeName(ini));
    QString error;
    QVERIFY(!registrySet(kPelx, u"Debug"_s, u"no"_s, &error));
    // The reason is the file's path followed by the system's own error text.
    QCOMPARE(error, ini + u": Not a directory"_s);
}

// No widgets are used, so a core application is enough and the test needs no display.
QTEST_GUILESS_MAIN(TstDataSourceRegistry)
#include "tst_data_source_registry.moc"
