/*
 * Wraps one SQLite handle and turns its error codes into Failure values. open() has to succeed
 * before statements are run; the destructor closes the handle.
 */
#include "register/sqlite_connection.h"

#include <QFile>

#include <sqlite3.h>

namespace pelx {

SqliteConnection::~SqliteConnection() {
    close();
}

Result SqliteConnection::open(const QString& path, Mode mode, int timeoutMilliseconds) {
    // Reopening first releases the handle already held, which would otherwise leak.
    close();
    const int flags =
        mode == ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It holds the message, which
        // is copied before close() releases it; without a handle, only the code's general text is
        // left.
        Failure f{QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)), rc};
        close();
        return f;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, timeoutMilliseconds);
    return {};
}

void SqliteConnection::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

Failure SqliteConnection::lastFailure() const {
    return Failure{QString::fromUtf8(sqlite3_errmsg(db_)), sqlite3_extended_errcode(db_)};
}

Result SqliteConnection::execute(const QString& sql) {
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return {};
    return lastFailure();
}

Expected<QStringList> SqliteConnection::texts(const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &statement, nullptr) !=
        SQLITE_OK)
        return lastFailure();
    QStringList values;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        values << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // Taken before the statement is finalized, while the error is still that of the last step. It
    // is used only when the loop ended on something other than SQLITE_DONE, so a partly read list
    // is not returned.
    const Failure failure = lastFailure();
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return failure;
    return values;
}

}  // namespace pelx
