/*
 * Runs one SQL statement on a connection of its own and returns each row as text, its values
 * joined by bars.
 */
#include "support/sqlite_reader.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace pelx::test {
namespace {

QString rowOf(sqlite3_stmt* statement) {
    QStringList values;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        // The pointer is null for an SQL NULL, which keeps it distinct from an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
        values << (text ? QString::fromUtf8(text) : u"NULL"_s);
    }
    return values.join(u'|');
}

}  // namespace

QStringList sqliteRows(const QString& databaseFile, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    QStringList rows;
    int rc =
        sqlite3_open_v2(databaseFile.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    // A failed open or prepare skips the loop; otherwise it steps until something other than a row
    // comes back.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) rows << rowOf(statement);
    }
    // An error replaces the rows read so far. Its message belongs to the connection, so it is
    // fetched before closing.
    if (rc != SQLITE_DONE) rows = QStringList{u"error: "_s + QString::fromUtf8(sqlite3_errmsg(db))};
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

}  // namespace pelx::test
