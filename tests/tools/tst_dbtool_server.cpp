/*
 * Runs the tool against a PostgreSQL database and compares the register there with one in an
 * SQLite file. Most tests build a file with runTool(), run the tool again with --server, and then
 * read both sides. bothSides() brings a table's rows from the two databases into one text form, so
 * that the lists can be compared directly. Inserts with RETURNING show where the numbering goes on
 * after the tool has written rows. The refusal tests look at the exit code, the message and what
 * the server holds afterwards.
 */
#include "model/schema_script.h"
#include "support/sqlite_reader.h"
#include "support/test_environment.h"
#include "support/test_server.h"

#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    // -1 stands for a run that did not start, timed out or crashed, which matches none of the
    // codes expected here.
    int exitCode = -1;
    QString out;
    QString err;
};

// The tool with the server's password in its environment, as an operator runs it.
Run runTool(const QStringList& arguments) {
    QProcess tool;
    // setProcessEnvironment() replaces the whole environment, so the copy starts from the system's
    // to keep the variables the tool and its libraries need.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // PostgreSQL's client library reads PGPASSWORD by itself. With it removed, a value set on the
    // test machine cannot stand in for PELX_DB_PASSWORD.
    environment.remove(u"PGPASSWORD"_s);
    environment.insert(u"PELX_DB_PASSWORD"_s, pelx::test::ServerDatabase::password());
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(PELX_DBTOOL), arguments);
    Run run;
    if (!tool.waitForFinished(120000)) return run;
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

// Builds the one argument that follows --server, in the form "host=localhost port=5432 dbname=x
// user=y". The password is left out because it travels in the environment.
QString serverArgument(const pelx::test::ServerDatabase& db) {
    const pelx::ServerAddress& a = db.address();
    return u"host=%1 port=%2 dbname=%3 user=%4"_s.arg(a.host).arg(a.port).arg(a.database, a.user);
}

// Double quotes mark a name in both SQLite and PostgreSQL. Quotes inside the name are not doubled,
// so it must contain none.
QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

// The columns of `table` on the server, in order, with whether each is numeric.
QList<std::pair<QString, bool>> serverColumns(const pelx::test::ServerDatabase& db,
                                              const QString& table) {
    QList<std::pair<QString, bool>> columns;
    const QStringList rows = db.rows(
        u"SELECT column_name, data_type FROM information_schema.columns WHERE table_name = '%1' "
        u"ORDER BY ordinal_position"_s.arg(table));
    for (const QString& row : rows) {
        // A row arrives as its values joined by "|": "原值|numeric" becomes the pair 原值 and true.
        const QStringList parts = row.split(u'|');
        columns.append({parts.value(0), parts.value(1) == u"numeric"_s});
    }
    return columns;
}

// Every row of `table` on both sides in one order, decimals with their two places.
std::pair<QStringList, QStringList> bothSides(const QString& file,
                                              const pelx::test::ServerDatabase& db,
                                              const QString& table) {
    QStringList onFile, onServer;
    for (const auto& [name, numeric] : serverColumns(db, table)) {
        // SQLite keeps no fixed number of decimals, so 1200.5 is printed as "1200.50" to match the
        // server's numeric columns. The CASE is needed because printf() would turn NULL into 0.00,
        // hiding the difference between no value and zero. Both %1 marks get the same quoted name,
        // while %.2f is no mark for arg() and stays as it is.
        onFile << (numeric ? u"CASE WHEN %1 IS NULL THEN NULL ELSE printf('%.2f', %1) END"_s.arg(
                                 quoted(name))
                           : quoted(name));
        onServer << quoted(name);
    }
    const QString order = u" ORDER BY "_s + onServer.join(u", "_s);
    const QString fileSql = u"SELECT "_s + onFile.join(u", "_s) + u" FROM "_s + quoted(table);
    const QString serverSql = u"SELECT "_s + onServer.join(u", "_s) + u" FROM "_s + quoted(table);
    QStringList a = pelx::test::sqliteRows(file, fileSql);
    QStringList b = db.rows(serverSql + order);
    // Both lists are sorted again here by the same rule, since the two databases need not put text
    // in the same order. Repeated rows stay in the lists, so a row missing or doubled on one side
    // still shows.
    a.sort();
    b.sort();
    return {a, b};
}

qint64 count(const pelx::test::ServerDatabase& db, const QString& table) {
    return db.rows(u"SELECT COUNT(*) FROM "_s + quoted(table)).value(0).toLongLong();
}

}  // namespace

class TstDbtoolServer : public QObject {
    Q_OBJECT
private slots:
    void writesARegisterOnTheServer();
    void copyFromMovesEveryValue();
    void copyFromMovesTheHistory();
    void copyFromARegisterWithoutTheHistory();
    void copyFromRefusesARegisterThatHoldsRows();
    void copyFromAValueTheServerRefusesLeavesNothing();
    void copyFromNeedsTheServer();
};

void TstDbtoolServer::writesARegisterOnTheServer() {
    PELX_SERVER_DATABASE(db);
    pelx::test::TestEnvironment env;
    const QString file = env.filePath(u"pelx.db"_s);
    // The file made with the same --demo option is the yardstick: every table must hold as many
    // rows on the server as in it.
    QCOMPARE(runTool({u"--demo"_s, file}).exitCode, 0);
    const Run run = runTool({u"--demo"_s, u"--server"_s, serverArgument(db)});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(u"Wrote %1 on "_s.arg(db.address().database)), qPrintable(run.out));
    QVERIFY(run.out.contains(u"Administrator: admin (管理员), password "_s));
    for (const QString& table : pelx::schemaTables())
        QCOMPARE(count(db, table),
                 pelx::test::sqliteRows(file, u"SELECT COUNT(*) FROM "_s + quoted(table))
                     .value(0)
                     .toLongLong());
    // The original value must be declared with 14 digits, two of them decimals.
    QCOMPARE(db.rows(u"SELECT numeric_precision, numeric_scale FROM information_schema.columns "
                     u"WHERE table_name = '固定资产' AND column_name = '原值'"_s),
             QStringList{u"14|2"_s});
    // The written rows carry their own numbers, so the server's counter has to be moved past them.
    // If the highest is 5, an insert without a number must get 6; a counter left at its start
    // would hand out a number already taken.
    const QString highest = db.rows(u"SELECT MAX(\"编号\") FROM \"借还记录\""_s).value(0);
    QCOMPARE(
        db.rows(u"INSERT INTO \"借还记录\" (\"员工姓名\") VALUES ('刘洋') RETURNING \"编号\""_s),
        QStringList{QString::number(highest.toInt() + 1)});
}

void TstDbtoolServer::copyFromMovesEveryValue() {
    PELX_SERVER_DATABASE(db);
    pelx::test::TestEnvironment env;
    const QString file = env.filePath(u"desk.db"_s);
    QCOMPARE(runTool({u"--demo"_s, u"--assets"_s, u"500"_s, file}).exitCode, 0);
    const Run run = runTool({u"--server"_s, serverArgument(db), u"--copy-from"_s, file});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    for (const QString& table : pelx::schemaTables()) {
        const auto [onFile, onServer] = bothSides(file, db, table);
        // Two empty lists, or two failed queries, would compare as equal. The file's side must
        // therefore have rows, and the first must not be an error text.
        QVERIFY2(!onFile.isEmpty() && !onFile.first().startsWith(u"error"_s), qPrintable(table));
        QCOMPARE(onServer, onFile);
    }
    // The highest number is taken from the file, so this checks that the server's numbering
    // follows on from the copied rows.
    const QString highest =
        pelx::test::sqliteRows(file, u"SELECT MAX(编号) FROM 借还记录"_s).value(0);
    QCOMPARE(
        db.rows(u"INSERT INTO \"借还记录\" (\"员工姓名\") VALUES ('刘洋') RETURNING \"编号\""_s),
        QStringList{QString::number(highest.toInt() + 1)});
}

// The entries keep their numbers and times; the next entry follows them.
void TstDbtoolServer::copyFromMovesTheHistory() {
    PELX_SERVER_DATABASE(db);
    pelx::test::TestEnvironment env;
    const QString file = env.filePath(u"desk.db"_s);
    QCOMPARE(runTool({u"--demo"_s, file}).exitCode, 0);
    // An insert returns no rows, so an empty list means it went through. The numbers 7 and 9 leave
    // a gap that would close if the copy numbered the entries anew, and the second entry has a
    // NULL window to show that NULL survives.
    QCOMPARE(pelx::test::sqliteRows(
                 file,
                 u"INSERT INTO 操作日志 (编号, 时间, 帐号, 窗口, 表名, 键值, 操作, 内容) "
                 u"VALUES (7, '2026-12-31 09:30:00', 'admin', '员工管理', '员工信息', "
                 u"'E1', '增加', '[{\"列\":\"编号\",\"新值\":\"E1\"}]'), "
                 u"(9, '2027-01-02 17:05:09', 'czy', NULL, '借还记录', '3', '删除', "
                 u"'[]')"_s),
             QStringList());
    const Run run = runTool({u"--server"_s, serverArgument(db), u"--copy-from"_s, file});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const auto [onFile, onServer] = bothSides(file, db, u"操作日志"_s);
    // Exactly the two inserted entries: the demo register brings none of its own.
    QCOMPARE(onFile.size(), 2);
    QCOMPARE(onServer, onFile);
    // The next number is 10, one after the highest copied, and not 3 as a count of the rows would
    // give.
    QCOMPARE(db.rows(u"INSERT INTO \"操作日志\" (\"时间\", \"帐号\", \"表名\", \"键值\", "
                     u"\"操作\") VALUES (LOCALTIMESTAMP(0), 'admin', '员工信息', 'E1', '删除') "
                     u"RETURNING \"编号\""_s),
             QStringList{u"10"_s});
}

// A register written before the change history: the server's has the table, empty.
void TstDbtoolServer::copyFromARegisterWithoutTheHistory() {
    PELX_SERVER_DATABASE(db);
    pelx::test::TestEnvironment env;
    const QString file = env.filePath(u"desk.db"_s);
    QCOMPARE(runTool({u"--demo"_s, file}).exitCode, 0);
    // Dropping the table makes the file look like an older register.
    QCOMPARE(pelx::test::sqliteRows(file, u"DROP TABLE 操作日志"_s), QStringList());
    const Run run = runTool({u"--server"_s, serverArgument(db), u"--copy-from"_s, file});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(count(db, u"操作日志"_s), 0);
    // The two demo accounts have arrived, so the missing table did not stop the rest of the copy.
    QCOMPARE(count(db, u"用户管理"_s), 2);
}

void TstDbtoolServer::copyFromRefusesARegisterThatHoldsRows() {
    PELX_SERVER_DATABASE(db);
    pelx::test::TestEnvironment env;
    const QString file = env.filePath(u"desk.db"_s);
    QCOMPARE(runTool({u"--demo"_s, file}).exitCode, 0);
    // Even without --demo, the register written here holds enough for the copy to be refused.
    QCOMPARE(runTool({u"--server"_s, serverArgument(db)}).exitCode, 0);
    const qint64 accounts = count(db, u"用户管理"_s);
    const Run run = runTool({u"--server"_s, serverArgument(db), u"--copy-from"_s, file});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(u"already holds rows"_s), qPrintable(run.err));
    // The account count is as before and no card has arrived, so the refusal came without adding
    // rows to these tables.
    QCOMPARE(count(db, u"用户管理"_s), accounts);
    QCOMPARE(count(db, u"固定资产"_s), 0);
}

void TstDbtoolServer::copyFromAValueTheServerRefusesLeavesNothing() {
    PELX_SERVER_DATABASE(db);
    pelx::test::TestEnvironment env;
    const QString file = env.filePath(u"desk.db"_s);
    QCOMPARE(runTool({u"--demo"_s, file}).exitCode, 0);
    // SQLite accepts the text although there is no month 13 or day 45; the server does not take it
    // as a date. The copy therefore fails on a value in the middle of the work, not at its start.
    QCOMPARE(pelx::test::sqliteRows(
                 file, u"UPDATE 借还记录 SET 借用日期 = '2024-13-45' WHERE 编号 = 2"_s),
             QStringList());
    const Run run = runTool({u"--server"_s, serverArgument(db), u"--copy-from"_s, file});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(u"借还记录"_s), qPrintable(run.err));
    // Not even empty tables may remain. PostgreSQL can undo CREATE TABLE together with the
    // inserts, so a failed copy leaves the schema as bare as it was.
    QCOMPARE(db.rows(u"SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = "
                     u"'public'"_s),
             QStringList{u"0"_s});
}

void TstDbtoolServer::copyFromNeedsTheServer() {
    // No database is set up and neither file is created, as the wrong combination of options must
    // be refused with code 2 by itself.
    const Run run = runTool({u"--copy-from"_s, u"desk.db"_s, u"pelx.db"_s});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains(u"--copy-from needs --server"_s));
}

QTEST_MAIN(TstDbtoolServer)
#include "tst_dbtool_server.moc"
