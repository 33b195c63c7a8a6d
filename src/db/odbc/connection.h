#pragma once

#include "db/odbc/environment.h"

#include <QString>

#include <memory>

namespace pelx::odbc {

// One open ODBC connection. Closing it rolls back what is not committed: the
// driver refuses to disconnect in the middle of a transaction (SQLSTATE 25000).
class Connection {
public:
    // Connects with an ODBC connection string ("DSN=pelx", "Driver=...;Database=..."),
    // never prompting.
    static std::unique_ptr<Connection> open(const QString& connectString, Error& error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool setAutoCommit(bool on, Error& error);
    bool commit(Error& error);
    bool rollback(Error& error);
    // The product name the driver reports (SQL_DBMS_NAME): "SQLite", "PostgreSQL".
    bool dbmsName(QString& name, Error& error) const;

    SQLHDBC native() const { return handle_.get(); }

private:
    Connection(std::unique_ptr<Environment> environment, Handle handle);
    bool endTransaction(SQLSMALLINT completion, Error& error);

    std::unique_ptr<Environment> environment_;
    Handle handle_;
};

}  // namespace pelx::odbc
