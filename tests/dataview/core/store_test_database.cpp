/*
 * Gives a store test an empty database and a transaction on it, as a SQLite file in the test's
 * directory or as a database on the test server. The constructor settles which, and connectAgain()
 * follows that choice for each connection. Failures are logged as warnings, so a test notices them
 * through its own checks.
 */
#include "store_test_database.h"

#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace pelx::test {

StoreTestDatabase::StoreTestDatabase() : file_(environment_.filePath(u"store.db"_s)) {
    if (onServer()) {
        server_ = std::make_unique<ServerDatabase>();
        if (!server_->problem().isEmpty()) qWarning("%s", qPrintable(server_->problem()));
        sqlca_ = connectAgain();
        return;
    }
    // An empty file is an empty SQLite database; the driver is told not to create one.
    QFile file(file_);
    if (!file.open(QIODevice::WriteOnly)) qWarning("cannot create the database file");
    file.close();
    sqlca_ = connectAgain();
}

// Hands the transaction back even when connecting failed; the caller owns it.
std::unique_ptr<Transaction> StoreTestDatabase::connectAgain() const {
    auto transaction = std::make_unique<Transaction>();
    transaction->dbms = u"ODBC"_s;
    transaction->autoCommit = false;
    // server_ is set only when running on the server, so it also decides which connect string
    // applies.
    transaction->dbParm = u"ConnectString='%1'"_s.arg(
        server_ ? server_->connectString() : TestEnvironment::connectString(file_));
    if (transaction->connect() != 0) qWarning("connect: %s", qPrintable(transaction->sqlErrText()));
    return transaction;
}

bool StoreTestDatabase::run(const QString& sql) {
    // With automatic commit off, other connections see the change only after this commit.
    if (sqlca_->execute(sql, {}) != 0 || sqlca_->commit() != 0) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(sqlca_->sqlErrText()));
        return false;
    }
    return true;
}

QList<Row> StoreTestDatabase::rows(const QString& sql, const QList<ValueType>& columns) {
    QList<Row> result;
    if (sqlca_->select(sql, {}, columns, result) != 0)
        qWarning("%s: %s", qPrintable(sql), qPrintable(sqlca_->sqlErrText()));
    return result;
}

}  // namespace pelx::test
