/*
 * Holds an SQLite lock on a connection of its own: the constructor opens the file and begins a
 * transaction, release() rolls it back, and the destructor releases and closes.
 */
#include "support/lock_holder.h"

#include <sqlite3.h>

namespace pelx::test {
namespace {

const char* beginning(LockHolder::Kind kind) {
    switch (kind) {
        case LockHolder::Reading:
            // A plain BEGIN takes no lock; the SELECT's first read does.
            return "BEGIN; SELECT count(*) FROM sqlite_master;";
        case LockHolder::Writing:
            return "BEGIN IMMEDIATE;";
        case LockHolder::Exclusive:
            return "BEGIN EXCLUSIVE;";
    }
    return "";
}

}  // namespace

LockHolder::LockHolder(const QString& databaseFile, Kind kind) {
    if (sqlite3_open_v2(databaseFile.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        error_ = QString::fromUtf8(sqlite3_errmsg(db_));
        return;
    }
    holding_ = run(beginning(kind));
}

LockHolder::~LockHolder() {
    release();
    sqlite3_close(db_);
}

void LockHolder::release() {
    // Clearing holding_ afterwards makes a second release(), such as the destructor's, do nothing.
    if (holding_) run("ROLLBACK;");
    holding_ = false;
}

bool LockHolder::run(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error_ = QString::fromUtf8(message);
    sqlite3_free(message);
    return false;
}

bool writableByAnother(const QString& databaseFile) {
    // The temporary holder lasts until the end of this statement, so the lock is gone when the
    // caller gets the answer.
    return LockHolder(databaseFile, LockHolder::Exclusive).holding();
}

}  // namespace pelx::test
