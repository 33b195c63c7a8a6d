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
    // Whether the driver runs with automatic commit (SQL_ATTR_AUTOCOMMIT).
    bool autoCommit(bool& on, Error& error) const;
    // Whether the driver knows the connection lost (SQL_ATTR_CONNECTION_DEAD): the
    // PostgreSQL driver does after a statement met the server gone; a driver
    // that cannot tell is taken as connected.
    bool isDead() const;
    bool commit(Error& error);
    bool rollback(Error& error);
    // The product name the driver reports (SQL_DBMS_NAME): "SQLite", "PostgreSQL".
    bool dbmsName(QString& name, Error& error) const;
    // The database the driver reads (SQL_DATABASE_NAME): SQLite's gives the file's path.
    bool databaseName(QString& name, Error& error) const;

    SQLHDBC native() const { return handle_.get(); }

private:
    Connection(std::unique_ptr<Environment> environment, Handle handle);
    bool endTransaction(SQLSMALLINT completion, Error& error);
    bool info(SQLUSMALLINT type, QString& text, Error& error) const;

    std::unique_ptr<Environment> environment_;
    Handle handle_;
};

}  // namespace pelx::odbc
