#pragma once

#include "db/outcome.h"

#include <QString>
#include <QStringList>

struct sqlite3;

namespace pelx {

// A connection of its own to an SQLite file through the SQLite C API, for the
// work the ODBC driver cannot do (a backup, a check of the file). A failure keeps
// SQLite's text and its extended result code as the native code.
class SqliteConnection {
public:
    enum Mode { ReadOnly, Create };

    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Waits up to `timeoutMilliseconds` whenever another program holds the lock it needs.
    Result open(const QString& path, Mode mode, int timeoutMilliseconds);
    void close();
    Result execute(const QString& sql);
    // The first column of each row, as text.
    Expected<QStringList> texts(const QString& sql);

    sqlite3* handle() const { return db_; }
    Failure lastFailure() const;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace pelx
