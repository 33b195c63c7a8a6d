#pragma once

#include <QString>

struct sqlite3;

namespace pelx::test {

// What another program does to an SQLite database file, through the SQLite C API
// on a connection of its own: it holds a read transaction (the shared lock), a
// write transaction (the reserved lock) or an exclusive one, from construction
// until release(). It takes the lock at once or not at all, never waiting.
class LockHolder {
public:
    enum Kind { Reading, Writing, Exclusive };

    LockHolder(const QString& databaseFile, Kind kind);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Whether the lock was taken; otherwise error() tells why not.
    bool holding() const { return holding_; }
    QString error() const { return error_; }
    void release();

private:
    bool run(const char* sql);

    sqlite3* db_ = nullptr;
    bool holding_ = false;
    QString error_;
};

// Whether another program could write to `databaseFile` right now: it takes
// the exclusive lock at once and lets it go.
bool writableByAnother(const QString& databaseFile);

}  // namespace pelx::test
