/*
 * Reads and writes a register file through one SQLite handle, which has to be opened before any
 * other work. insert() runs one prepared statement for all its rows; readEach() goes the other way
 * and hands a table's rows to a callback in blocks, which keeps memory use bounded by the block
 * and not by the table. Both finalize their statement before returning, so that close() finds none
 * of theirs left.
 */
#include "register/sqlite_file.h"

#include "db/sql_dialect.h"
#include "db/value_type.h"

#include <QDate>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

int bindText(sqlite3_stmt* statement, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; `utf8` is gone when this function
    // returns, before the statement is stepped.
    return sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()),
                             SQLITE_TRANSIENT);
}

int bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return sqlite3_bind_null(statement, index);
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return bindText(statement, index, value.value<Decimal>().toString());
    if (value.metaType() == QMetaType::fromType<QDate>())
        return bindText(statement, index, value.toDate().toString(Qt::ISODate));
    if (value.metaType() == QMetaType::fromType<int>())
        return sqlite3_bind_int(statement, index, value.toInt());
    // Other types, a qint64 for example, are bound as the text QVariant makes of them.
    return bindText(statement, index, value.toString());
}

}  // namespace

SqliteFile::~SqliteFile() {
    close();
}

bool SqliteFile::open(const QString& path) {
    close();
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return fail(QString());
    return true;
}

bool SqliteFile::openToRead(const QString& path) {
    close();
    const QByteArray file = path.toUtf8();
    // Without SQLITE_OPEN_CREATE a missing file is an error and is not created empty.
    if (sqlite3_open_v2(file.constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return fail(path);
    return true;
}

void SqliteFile::close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteFile::execute(const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // The text was allocated by SQLite, so it is copied and then given back with sqlite3_free.
    lastError_ = QString::fromUtf8(message);
    sqlite3_free(message);
    return false;
}

bool SqliteFile::insert(const QString& table, const QStringList& columns,
                        const QList<QVariantList>& rows) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = SqlDialect::forDbms(u"SQLite"_s)->insert(table, columns).toUtf8();
    if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        return fail(table);
    bool ok = true;
    for (const QVariantList& row : rows) {
        // SQLite numbers its parameters from 1, the list its values from 0. After a failed bind,
        // `ok` ends the loop and keeps the row from being stepped.
        for (int i = 0; ok && i < row.size(); ++i)
            ok = bind(statement, i + 1, row.at(i)) == SQLITE_OK;
        ok = ok && sqlite3_step(statement) == SQLITE_DONE;
        if (!ok) break;
        // A stepped statement must be reset before it can be bound again. A reset keeps the old
        // bindings; clearing them keeps one row's values out of the next.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    // Reads the error before the statement is finalized. No transaction is begun here, so whether
    // the rows before the failing one stay is up to the caller's.
    if (!ok) fail(table);
    sqlite3_finalize(statement);
    return ok;
}

bool SqliteFile::hasTable(const QString& table) {
    // With no column name given, the call only tells whether the table exists. A view does not
    // count as one.
    return sqlite3_table_column_metadata(db_, "main", table.toUtf8().constData(), nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteFile::readEach(const QString& table, const Batch& batch) {
    constexpr qsizetype kRowsPerBatch = 1000;
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql =
        (u"SELECT * FROM "_s + SqlDialect::forDbms(u"SQLite"_s)->quoted(table)).toUtf8();
    if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        return fail(table);
    QStringList columns;
    for (int c = 0; c < sqlite3_column_count(statement); ++c)
        columns << QString::fromUtf8(sqlite3_column_name(statement, c));
    QList<QVariantList> rows;
    int step = SQLITE_ROW;
    bool going = true;
    // `going` is tested first, so once `batch` refuses, no further row is fetched and `step` stays
    // SQLITE_ROW.
    while (going && (step = sqlite3_step(statement)) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < columns.size(); ++c) {
            // SQLite converts numbers to text here and returns a null pointer for NULL. The text
            // is valid only until the next step, hence the copy.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            row << (text ? QVariant(QString::fromUtf8(text)) : QVariant());
        }
        rows << row;
        if (rows.size() < kRowsPerBatch) continue;
        going = batch(columns, rows);
        rows.clear();
    }
    // Hands over the last, shorter block: 2500 rows arrive as 1000, 1000 and 500. An empty table
    // never calls `batch`.
    if (going && step == SQLITE_DONE && !rows.isEmpty()) going = batch(columns, rows);
    // SQLITE_ROW here means that `batch` stopped the reading. The result is then false with
    // lastError_ untouched, which lets a caller tell its own refusal from a read error.
    const bool read = step == SQLITE_DONE || step == SQLITE_ROW;
    if (!read) fail(table);
    sqlite3_finalize(statement);
    return read && going;
}

bool SqliteFile::fail(const QString& context) {
    const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : u"out of memory"_s;
    lastError_ = context.isEmpty() ? message : u"%1: %2"_s.arg(context, message);
    return false;
}

}  // namespace pelx
