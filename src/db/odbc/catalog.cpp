/*
 * Lists tables by running the driver's catalogue query on a statement of its own and fetching row
 * by row, with readName() collecting each name in pieces. The list is emptied first; after a
 * failure it holds the names read up to then, so only a true result means that it is complete.
 */
#include "db/odbc/catalog.h"

#include <sqlext.h>

#include <QByteArray>

namespace pelx::odbc {
namespace {

constexpr SQLUSMALLINT kTableNameColumn = 3;

// Column TABLE_NAME of the current row; a name longer than the buffer is read on.
bool readName(const Handle& statement, QString& name, Error& error) {
    QByteArray bytes;
    char chunk[256];
    for (;;) {
        SQLLEN length = 0;
        const SQLRETURN rc =
            SQLGetData(statement.get(), kTableNameColumn, SQL_C_CHAR, chunk, sizeof chunk, &length);
        if (rc == SQL_NO_DATA) break;
        if (!statement.check(rc, error)) return false;
        if (length == SQL_NULL_DATA) break;
        // The length is what was left before this call. A name of 300 bytes first reports 300 and
        // yields 255 bytes, the last place in the buffer being the terminating zero; the next call
        // reports 45 and ends the loop.
        const bool cut = length == SQL_NO_TOTAL || length >= SQLLEN(sizeof chunk);
        bytes.append(chunk, cut ? qsizetype(sizeof chunk) - 1 : qsizetype(length));
        if (!cut) break;
    }
    // Decoded only once joined, since a piece may end inside a UTF-8 sequence.
    name = QString::fromUtf8(bytes);
    return true;
}

}  // namespace

bool tableNames(Connection& connection, QStringList& names, Error& error) {
    names.clear();
    Handle statement;
    if (!Handle::allocate(SQL_HANDLE_STMT, connection.native(), SQL_HANDLE_DBC, statement, error))
        return false;
    // A writable array, because SQLTables() takes pointers to non-const text. The null catalogue,
    // schema and table arguments set no restriction.
    SQLCHAR type[] = "TABLE";
    if (!statement.check(
            SQLTables(statement.get(), nullptr, 0, nullptr, 0, nullptr, 0, type, SQL_NTS), error))
        return false;
    for (;;) {
        const SQLRETURN rc = SQLFetch(statement.get());
        if (rc == SQL_NO_DATA) return true;
        if (!statement.check(rc, error)) return false;
        QString name;
        if (!readName(statement, name, error)) return false;
        names << name;
    }
}

}  // namespace pelx::odbc
