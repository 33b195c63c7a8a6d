/*
 * Builds a SQLite file with one table of generated rows and reads it back into variants through
 * the C API. The list in columnTypes drives all of it: the CREATE, INSERT and SELECT texts, the
 * generated values and the conversion on reading follow it by position, so a file must be read
 * with the list it was written with. Every value is bound as text, and SQLite's column affinity
 * decides how it is stored.
 */
#include "bench_table.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QDate>
#include <QStringList>

using namespace Qt::StringLiterals;
using pelx::ValueType;

namespace bench {
namespace {

// Counts from 1 with two digits: i = 0 gives c01, i = 14 gives c15.
QString columnName(qsizetype i) {
    return u"c%1"_s.arg(i + 1, 2, 10, QLatin1Char('0'));
}

QString createStatement() {
    QStringList columns;
    for (qsizetype i = 0; i < columnTypes().size(); ++i)
        columns << columnName(i) + u' ' + typeText(columnTypes()[i]);
    return u"CREATE TABLE 资产 ("_s + columns.join(u", "_s) + u')';
}

QString insertStatement() {
    QStringList marks;
    for (qsizetype i = 0; i < columnTypes().size(); ++i) marks << u"?"_s;
    return u"INSERT INTO 资产 VALUES ("_s + marks.join(u", "_s) + u')';
}

// Depends on nothing but its arguments, so every run writes the same data. Row 2 gives n = 64 in
// column 2, stored as 64, and n = 66 in column 4, which is 2000-03-07.
QByteArray valueText(ValueType type, int row, qsizetype column) {
    const int n = row * 31 + int(column);
    switch (type) {
        case ValueType::Char:
            return u"资产名称%1 型号%2"_s.arg(row).arg(n % 977).toUtf8();
        case ValueType::Long:
            return QByteArray::number(n % 100000);
        case ValueType::Decimal:
            // Widened to 64 bits before multiplying, as n * 7 leaves the range of int once n
            // passes some 306 million.
            return pelx::Decimal{qint64(n) * 7 % 10000000}.toString().toLatin1();
        case ValueType::Date:
            return QDate(2000, 1, 1).addDays(n % 9000).toString(u"yyyy-MM-dd"_s).toLatin1();
    }
    return QByteArray();
}

bool exec(sqlite3* db, const QString& sql, QString& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // SQLite allocated the message, so it is copied first and then given back with sqlite3_free.
    error = QString::fromUtf8(message);
    sqlite3_free(message);
    return false;
}

// Prepares once and steps once for each row. Call it inside a transaction; otherwise SQLite
// commits every row by itself.
bool insertRows(sqlite3* db, int rows, QString& error) {
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, insertStatement().toUtf8().constData(), -1, &insert, nullptr) !=
        SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    bool ok = true;
    for (int r = 0; ok && r < rows; ++r) {
        for (qsizetype c = 0; c < columnTypes().size(); ++c) {
            const QByteArray text = valueText(columnTypes()[c], r, c);
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is gone before the
            // statement is stepped.
            sqlite3_bind_text(insert, int(c) + 1, text.constData(), int(text.size()),
                              SQLITE_TRANSIENT);
        }
        // Without the reset the statement could not take the next row's values.
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    if (!ok) error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(insert);
    return ok;
}

QString columnText(sqlite3_stmt* statement, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// "yyyy-mm-dd" read by hand: QDate::fromString with a format costs more than the
// whole rest of the row, and the ODBC side gets its dates parsed by the driver.
QDate dateOf(const unsigned char* t) {
    // The dashes at 4 and 7 are skipped unread: 2024-03-15 gives 2024, 3 and 15. Nothing checks
    // the length here; valueAt does so before calling.
    const auto digits = [t](int from, int count) {
        int n = 0;
        for (int i = from; i < from + count; ++i) n = n * 10 + (t[i] - '0');
        return n;
    };
    return QDate(digits(0, 4), digits(5, 2), digits(8, 2));
}

QVariant valueAt(sqlite3_stmt* statement, int column, ValueType type) {
    // Asked before any value is fetched, because fetching may convert the value, after which its
    // type is undefined.
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return QVariant();
    switch (type) {
        case ValueType::Char:
            return columnText(statement, column);
        case ValueType::Long:
            return sqlite3_column_int(statement, column);
        case ValueType::Decimal:
            // Text that is no decimal becomes a default Decimal, not an empty cell.
            return QVariant::fromValue(
                pelx::Decimal::fromText(QByteArrayView(sqlite3_column_text(statement, column),
                                                       sqlite3_column_bytes(statement, column)))
                    .value_or(pelx::Decimal{}));
        case ValueType::Date:
            return sqlite3_column_bytes(statement, column) == 10
                       ? QVariant(dateOf(sqlite3_column_text(statement, column)))
                       : QVariant();
    }
    return QVariant();
}

}  // namespace

const QList<ValueType>& columnTypes() {
    static const QList<ValueType> types = {
        ValueType::Char, ValueType::Char, ValueType::Long,    ValueType::Decimal, ValueType::Date,
        ValueType::Char, ValueType::Long, ValueType::Decimal, ValueType::Decimal, ValueType::Char,
        ValueType::Date, ValueType::Long, ValueType::Decimal, ValueType::Char,    ValueType::Long,
    };
    return types;
}

QString selectAll() {
    QStringList columns;
    for (qsizetype i = 0; i < columnTypes().size(); ++i) columns << columnName(i);
    return u"SELECT "_s + columns.join(u", "_s) + u" FROM 资产"_s;
}

bool createTable(const QString& path, int rows, QString& error) {
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    // The chain stops at the first failure. COMMIT is then left out, and closing the connection
    // rolls the rows back.
    const bool ok = opened && exec(db, createStatement(), error) && exec(db, u"BEGIN"_s, error) &&
                    insertRows(db, rows, error) && exec(db, u"COMMIT"_s, error);
    if (!opened) error = QString::fromUtf8(sqlite3_errmsg(db));
    // Needed after a failed open as well, since SQLite usually hands out a handle even then, which
    // also carries the error message.
    sqlite3_close(db);
    return ok;
}

bool readWithSqlite(const QString& path, QList<pelx::Row>& rows, QString& error) {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db, selectAll().toUtf8().constData(), -1, &select, nullptr) !=
            SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        pelx::Row row;
        row.reserve(columnTypes().size());
        for (qsizetype c = 0; c < columnTypes().size(); ++c)
            row.append(valueAt(select, int(c), columnTypes()[c]));
        // Appended to whatever the caller's list holds; rows read before an error stay in it.
        rows.append(std::move(row));
    }
    if (rc != SQLITE_DONE) error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rc == SQLITE_DONE;
}

}  // namespace bench
