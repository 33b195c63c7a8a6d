#pragma once

#include "db/transaction.h"
#include "register/database_writer.h"
#include "support/test_environment.h"
#include "support/test_server.h"

#include <QList>
#include <QString>

#include <memory>

namespace pelx::test {

// The program's transaction object connected to a register file through the ODBC
// driver, with automatic commit off as the program runs; nullptr (and the
// driver's text in `error`) when it cannot connect.
std::unique_ptr<Transaction> connectRegister(const QString& file, QString* error);
// The same through any connection string.
std::unique_ptr<Transaction> connect(const QString& connectString, QString* error);

// A register written by the database tool's writer into the test's own directory,
// and the program's transaction object connected to it through the ODBC driver,
// with automatic commit off as the program runs. Where the test program runs on
// the server (onServer()), the register is written into a database of its own on
// the test server instead, and the transaction object connected there.
class RegisterFixture {
public:
    static QString adminPassword() { return QStringLiteral("Adm1n pass"); }
    static QString operatorPassword() { return QStringLiteral("0perator pass"); }
    static DatabaseOptions options(bool demo);

    explicit RegisterFixture(bool demo = true);

    // False when the register could not be written or reached; error() says why.
    bool isReady() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    QString file() const { return file_; }
    // The connection string of the register, on the file or on the server.
    QString connectString() const;
    TestEnvironment& environment() { return environment_; }
    Transaction& sqlca() { return *sqlca_; }

    // The rows of a query; on failure none, and the driver's text in sqlca().
    QList<Row> rows(const QString& sql, const QList<ValueType>& columns,
                    const QList<Param>& params = {});
    // The first column of a query, as text.
    QStringList texts(const QString& sql);

private:
    TestEnvironment environment_;
    std::unique_ptr<ServerDatabase> server_;
    QString file_;
    std::unique_ptr<Transaction> sqlca_;
    QString error_;
};

}  // namespace pelx::test
