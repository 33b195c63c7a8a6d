/*
 * Gives tests a PostgreSQL server and throwaway databases on it, steered by environment variables.
 * A ServerDatabase parses the server's address, creates a database over a short-lived connection
 * and drops it the same way when destroyed; in between, rows() reads it through a separate psql
 * process. Failures travel as text and an empty string means success, so problem_ also decides
 * whether there is a database to drop. Stopping and starting the server goes through a shell
 * script.
 */
#include "support/test_server.h"

#include "db/transaction.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace pelx::test {
namespace {

// CREATE and DROP DATABASE run outside a transaction.
QString onMaintenanceDatabase(const ServerAddress& server, const QString& sql) {
    // PostgreSQL refuses to drop the database a session is connected to, and a database to be
    // created does not exist yet, so both statements run from the postgres database.
    ServerAddress maintenance = server;
    maintenance.database = u"postgres"_s;
    Transaction sqlca;
    sqlca.autoCommit = true;
    sqlca.dbParm = u"ConnectString='%1'"_s.arg(
        serverConnectString(maintenance, ServerDatabase::password(), 2000));
    if (sqlca.connect() != 0 || sqlca.execute(sql, {}) != 0) return sqlca.sqlErrText();
    return {};
}

std::optional<ServerAddress> configuredServer() {
    const QString named = qEnvironmentVariable("PELX_TEST_PG");
    if (named.isEmpty()) return std::nullopt;
    QString ignored;
    return parseServerAddress(named + u" dbname=postgres"_s, ignored);
}

QString runTestServerScript(const QString& command) {
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(u"bash"_s, {QStringLiteral(PELX_TEST_SERVER_SCRIPT), command});
    if (!script.waitForFinished(120000)) return u"test-server.sh %1 did not end"_s.arg(command);
    // The exit code means nothing after a crash, so the exit status has to be normal first.
    if (script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0) return {};
    return u"test-server.sh %1: "_s.arg(command) + QString::fromUtf8(script.readAll());
}

}  // namespace

QString takeTestServerDown() {
    return runTestServerScript(u"down"_s);
}

QString bringTestServerUp() {
    return runTestServerScript(u"up"_s);
}

bool testServerCanStop() {
    return !qEnvironmentVariable("PELX_TEST_PG_DIR").isEmpty();
}

bool onServer() {
    return qEnvironmentVariable("PELX_TEST_DATABASE") == u"postgresql"_s;
}

QString duplicateKeyText(const QString& table, const QString& column, const QString& value) {
    if (!onServer()) return u"[SQLite]UNIQUE constraint failed: %1.%2 (19)"_s.arg(table, column);
    return u"ERROR: duplicate key value violates unique constraint \"%1_pkey\"\n"
           u"DETAIL: Key (\"%2\")=(%3) already exists.;\nError while executing the query"_s.arg(
               table, column, value);
}

bool ServerDatabase::configured() {
    return configuredServer().has_value();
}

QString ServerDatabase::password() {
    return qEnvironmentVariable("PGPASSWORD");
}

// Tests of several programs run at once: the process id keeps their names apart.
ServerDatabase::ServerDatabase() {
    // Shared by all instances in the process: with process id 4711 the first two databases are
    // pelx_test_4711_0 and pelx_test_4711_1.
    static QAtomicInt made;
    const std::optional<ServerAddress> server = configuredServer();
    if (!server) {
        problem_ = QString::fromLatin1(kNoTestServer);
        return;
    }
    address_ = *server;
    address_.database = u"pelx_test_%1_%2"_s.arg(QCoreApplication::applicationPid())
                            .arg(made.fetchAndAddRelaxed(1));
    problem_ = onMaintenanceDatabase(
        address_,
        u"CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE template0"_s.arg(address_.database));
}

ServerDatabase::~ServerDatabase() {
    // An empty problem_ means that CREATE DATABASE succeeded. FORCE ends sessions still connected
    // to the database, which would otherwise make the drop fail.
    if (problem_.isEmpty())
        onMaintenanceDatabase(address_,
                              u"DROP DATABASE \"%1\" WITH (FORCE)"_s.arg(address_.database));
}

QString ServerDatabase::connectString() const {
    return serverConnectString(address_, password(), 2000);
}

QStringList ServerDatabase::rows(const QString& sql) const {
    QProcess psql;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PGPASSWORD"_s, password());
    psql.setProcessEnvironment(environment);
    // -X keeps a user's psqlrc from changing the output; -q, -A and -t leave bare rows without
    // headers, padding or row counts.
    psql.start(u"psql"_s, {u"-X"_s, u"-q"_s, u"-A"_s, u"-t"_s, u"-F|"_s, u"-P"_s, u"null=NULL"_s,
                           u"-v"_s, u"ON_ERROR_STOP=1"_s, u"-h"_s, address_.host, u"-p"_s,
                           QString::number(address_.port), u"-U"_s, address_.user, u"-d"_s,
                           address_.database, u"-c"_s, sql});
    if (!psql.waitForFinished(60000) || psql.exitCode() != 0)
        return {u"error: "_s + QString::fromUtf8(psql.readAllStandardError()).trimmed()};
    // psql ends its output with a newline, so the split would leave an empty last entry.
    return QString::fromUtf8(psql.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace pelx::test
