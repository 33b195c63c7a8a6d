#pragma once

#include "db/server_connection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pelx::test {

// The PostgreSQL server that tests may use, named by PELX_TEST_PG
// ("host=127.0.0.1 port=… user=…", a user who may create databases) with the
// password in PGPASSWORD; .ci/run starts one. Without it, a test of a register
// on a server is skipped.
inline const char* const kNoTestServer = "no PostgreSQL server for tests: PELX_TEST_PG is not set";

// Whether this test program runs on the test server rather than on SQLite files:
// PELX_TEST_DATABASE=postgresql, as CTest's second run of a program sets it.
bool onServer();

// The driver's text for `value` already in the key `column` of `table`, as the
// driver of the database the program runs on words it.
QString duplicateKeyText(const QString& table, const QString& column, const QString& value);

// One new empty UTF8 database of its own on that server, dropped again at the end.
class ServerDatabase {
public:
    ServerDatabase();
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    static bool configured();
    // Empty when the database was made; otherwise the server's reason.
    QString problem() const { return problem_; }
    const ServerAddress& address() const { return address_; }
    static QString password();
    QString connectString() const;
    // What another program reads from the database, through psql on a connection of
    // its own: each row of `sql` as its values' texts joined by "|" (NULL as
    // "NULL"). On failure one row, "error: " and psql's text.
    QStringList rows(const QString& sql) const;

private:
    ServerAddress address_;
    QString problem_;
};

// The test server stopped, or started again on its port, through
// scripts/test-server.sh, for a test of a server that goes away; empty when it
// was done, otherwise why not. Such a test runs alone (RUN_SERIAL).
QString takeTestServerDown();
QString bringTestServerUp();
// Whether the test server can be stopped: PELX_TEST_PG_DIR names its directory.
bool testServerCanStop();
inline const char* const kTestServerCannotStop =
    "the test server cannot be stopped: PELX_TEST_PG_DIR is not set";

}  // namespace pelx::test

// Skips every test of a program that runs on the server where no server is
// configured; for initTestCase().
#define PELX_SKIP_WITHOUT_SERVER()                                               \
    if (::pelx::test::onServer() && !::pelx::test::ServerDatabase::configured()) \
    QSKIP(::pelx::test::kNoTestServer)

// Skips a test of what only a database file does (its locks, its permissions, the
// file replaced) where the program runs on the server.
#define PELX_FILE_ONLY()                                                                   \
    if (::pelx::test::onServer())                                                          \
    QSKIP(                                                                                 \
        "the test works on the register file itself: its lock, its permissions, the file " \
        "replaced")

// Skips the test where no server is configured; fails it where the database
// could not be made.
#define PELX_SERVER_DATABASE(name)                                                       \
    if (!::pelx::test::ServerDatabase::configured()) QSKIP(::pelx::test::kNoTestServer); \
    ::pelx::test::ServerDatabase name;                                                   \
    QVERIFY2(name.problem().isEmpty(), qPrintable(name.problem()))
