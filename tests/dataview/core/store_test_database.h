#pragma once

#include "db/transaction.h"
#include "support/test_environment.h"
#include "support/test_server.h"

#include <QString>

#include <memory>

namespace pelx::test {

// A fresh SQLite database file in the test's own directory, reached through the
// ODBC driver by transactions with automatic commit off, as the program runs.
// Where the test program runs on the server (onServer()), a fresh database of
// its own on the test server instead.
class StoreTestDatabase {
public:
    StoreTestDatabase();

    Transaction& sqlca() { return *sqlca_; }
    // Another connection to the same file, as a second user would have.
    std::unique_ptr<Transaction> connectAgain() const;

    // Runs a statement and commits it; false (with the driver's text logged) on failure.
    bool run(const QString& sql);
    // The rows of a query, read through the program's transaction object.
    QList<Row> rows(const QString& sql, const QList<ValueType>& columns);

private:
    TestEnvironment environment_;
    std::unique_ptr<ServerDatabase> server_;
    QString file_;
    std::unique_ptr<Transaction> sqlca_;
};

}  // namespace pelx::test
