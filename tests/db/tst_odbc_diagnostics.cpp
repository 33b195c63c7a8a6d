// What a failed ODBC call leaves behind, read through the real driver: every
// diagnostic record the handle holds, each with its state, native code and whole
// text, and the error text the transaction object shows made of all of them.
#include "db/odbc/connection.h"
#include "db/odbc/error.h"
#include "db/odbc/statement.h"
#include "support/test_environment.h"

#include <sqlext.h>

#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx::odbc;

namespace {

// How many records the driver manager says the handle holds.
int recordCount(SQLSMALLINT type, SQLHANDLE handle) {
    SQLINTEGER count = 0;
    SQLGetDiagField(type, handle, 0, SQL_DIAG_NUMBER, &count, 0, nullptr);
    return int(count);
}

}  // namespace

class TstOdbcDiagnostics : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyRecordOfAFailedStatement_data();
    void everyRecordOfAFailedStatement();
    void errorTextJoinsEveryRecord();

private:
    std::unique_ptr<pelx::test::TestEnvironment> env_;
    std::unique_ptr<Connection> connection_;
};

void TstOdbcDiagnostics::init() {
    env_ = std::make_unique<pelx::test::TestEnvironment>();
    const QString file = env_->filePath(u"fixture.db"_s);
    QFile empty(file);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    Error error;
    connection_ = Connection::open(pelx::test::TestEnvironment::connectString(file), error);
    QVERIFY2(connection_, qPrintable(error.text()));
    std::unique_ptr<Statement> create =
        Statement::prepare(*connection_, u"CREATE TABLE t (k INTEGER PRIMARY KEY)"_s, error);
    QVERIFY(create && create->execute(error));
    std::unique_ptr<Statement> row =
        Statement::prepare(*connection_, u"INSERT INTO t VALUES (1)"_s, error);
    QVERIFY(row && row->execute(error));
}

void TstOdbcDiagnostics::cleanup() {
    connection_.reset();
    env_.reset();
}

void TstOdbcDiagnostics::everyRecordOfAFailedStatement_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("text");
    QTest::newRow("duplicate key")
        << u"INSERT INTO t VALUES (1)"_s << u"UNIQUE constraint failed: t.k"_s;
    QTest::newRow("no such table") << u"SELECT * FROM nothere"_s << u"no such table: nothere"_s;
    QTest::newRow("two statements") << u"SELECT 1; SELECT 2"_s << u"only one SQL statement"_s;
}

// The records read are all the handle holds, in its order, none cut short.
void TstOdbcDiagnostics::everyRecordOfAFailedStatement() {
    QFETCH(QString, sql);
    QFETCH(QString, text);
    Error error;
    std::unique_ptr<Statement> statement = Statement::prepare(*connection_, sql, error);
    if (statement) QVERIFY(!statement->execute(error));
    QVERIFY(!error.diagnostics.isEmpty());
    if (statement)
        QCOMPARE(error.diagnostics.size(), recordCount(SQL_HANDLE_STMT, statement->native()));
    QVERIFY2(error.diagnostics.first().text.contains(text), qPrintable(error.text()));
    QCOMPARE(error.diagnostics.first().sqlState.size(), 5);
}

void TstOdbcDiagnostics::errorTextJoinsEveryRecord() {
    const Error error{{Diagnostic{u"01000"_s, 0, u"[driver]first"_s},
                       Diagnostic{u"HY000"_s, 19, u"[driver]second"_s}}};
    QCOMPARE(error.text(), u"[driver]first\n[driver]second"_s);
    QCOMPARE(error.nativeCode(), 0);
}

QTEST_GUILESS_MAIN(TstOdbcDiagnostics)
#include "tst_odbc_diagnostics.moc"
