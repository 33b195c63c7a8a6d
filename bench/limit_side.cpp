/*
 * Does the benchmark's reading and saving work straight on one SQLite connection. The reads hand
 * reader(), a callback around readAll, to the shared timed functions, which supply the statement
 * and its column types and take the time. A save builds its cards first, then times one
 * transaction of prepared inserts, and finally deletes them off the clock. Failures carry the
 * connection's last message in `error` and come back as false or an empty optional, so open() has
 * to succeed before the other calls.
 */
#include "limit_side.h"

#include "db/transaction.h"
#include "figures.h"
#include "measure.h"

#include <sqlite3.h>

#include <QElapsedTimer>

#include <array>

using namespace Qt::StringLiterals;
using pelx::ValueType;

namespace bench {
namespace {

// A prepared statement that finalizes itself.
class Query {
public:
    // A failed prepare leaves the statement null, so users test get() before stepping; finalizing
    // null does nothing.
    Query(sqlite3* db, const QString& sql) {
        const QByteArray text = sql.toUtf8();
        sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement_, nullptr);
    }
    ~Query() { sqlite3_finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

QByteArrayView bytesOf(sqlite3_stmt* statement, int column) {
    return QByteArrayView(sqlite3_column_text(statement, column),
                          sqlite3_column_bytes(statement, column));
}

// NULL is tested first because the typed readers would turn it into 0 or an empty text, and a
// missing value must stay an invalid QVariant. Columns count from 0 here, while the parameters in
// bindValue count from 1.
QVariant valueAt(sqlite3_stmt* statement, int column, ValueType type) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return QVariant();
    switch (type) {
        case ValueType::Char:
            return QString::fromUtf8(bytesOf(statement, column));
        case ValueType::Long:
            return sqlite3_column_int(statement, column);
        case ValueType::Decimal:
            // Text that does not parse as a decimal becomes a default Decimal instead of failing
            // the read.
            return QVariant::fromValue(
                pelx::Decimal::fromText(bytesOf(statement, column)).value_or(pelx::Decimal{}));
        case ValueType::Date:
            return dateOfText(bytesOf(statement, column));
    }
    return QVariant();
}

// Steps through a query, keeping each row as values of `types`.
bool readRows(sqlite3_stmt* statement, const QList<ValueType>& types, QList<pelx::Row>& rows) {
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        pelx::Row row;
        row.reserve(types.size());
        for (qsizetype c = 0; c < types.size(); ++c)
            row.append(valueAt(statement, int(c), types[c]));
        rows.append(std::move(row));
    }
    // The loop also ends on an error, so only SQLITE_DONE means the result is complete; after a
    // failure `rows` keeps what was read until then.
    return rc == SQLITE_DONE;
}

// The counterpart of valueAt: an invalid QVariant is bound as NULL, whole numbers as integers, and
// decimals and dates as text, so 5 March 2024 goes in as 2024-03-05.
bool bindValue(sqlite3_stmt* statement, int number, ValueType type, const QVariant& value) {
    if (!value.isValid()) return sqlite3_bind_null(statement, number) == SQLITE_OK;
    QByteArray text;
    switch (type) {
        case ValueType::Long:
            return sqlite3_bind_int(statement, number, value.toInt()) == SQLITE_OK;
        case ValueType::Char:
            text = value.toString().toUtf8();
            break;
        case ValueType::Decimal:
            text = value.value<pelx::Decimal>().toText();
            break;
        case ValueType::Date:
            text = value.toDate().toString(Qt::ISODate).toLatin1();
            break;
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which it needs because `text` is gone when
    // this returns, before the statement is stepped.
    return sqlite3_bind_text(statement, number, text.constData(), int(text.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

// Names and marks grow together, one "?" per column in the order of cardColumns(), so parameter c
// + 1 belongs to column c. Two columns a and b would give ("a", "b") VALUES (?, ?).
QString insertCardStatement() {
    QStringList names, marks;
    for (const QString& name : cardColumns().names) {
        names << u'"' + name + u'"';
        marks << u"?"_s;
    }
    return u"INSERT INTO \"固定资产\" ("_s + names.join(u", "_s) + u") VALUES ("_s +
           marks.join(u", "_s) + u')';
}

}  // namespace

LimitSide::~LimitSide() {
    sqlite3_close(db_);
}

bool LimitSide::open(const QString& path, QString& error) {
    // Without the create flag a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK)
        return true;
    return fail(error);
}

bool LimitSide::readAll(const QString& sql, const QList<ValueType>& types, QList<pelx::Row>& rows,
                        QString& error) const {
    Query select(db_, sql);
    // The message is read while `select` still exists, since the return value is worked out before
    // its destructor runs.
    return select.get() && readRows(select.get(), types, rows) ? true : fail(error);
}

bool LimitSide::fail(QString& error) const {
    error = QString::fromUtf8(sqlite3_errmsg(db_));
    return false;
}

ReadAll LimitSide::reader() {
    // The callback holds `this`, so it must not outlive this object.
    return
        [this](const QString& sql, const QList<pelx::ValueType>& types, QList<QVariantList>& rows,
               QString& error) { return readAll(sql, types, rows, error); };
}

std::optional<double> LimitSide::stats(QString& error) {
    return timedStats(reader(), error);
}

std::optional<double> LimitSide::allocation(QString& error) {
    return timedAllocation(reader(), error);
}

// Each card needs one value per column in the order of cardColumns(): a longer one would index
// past the types, and a shorter one would keep the previous card's bindings, which a reset does
// not clear.
std::optional<double> LimitSide::insert(const QList<QVariantList>& cards, QString& error) {
    QElapsedTimer timer;
    timer.start();
    bool ok = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    {
        // The inner block finalizes the insert before COMMIT, so that cost is part of the measured
        // time.
        Query insert(db_, insertCardStatement());
        ok = ok && insert.get();
        // Once `ok` is false both loops stop and COMMIT is skipped, leaving the transaction to the
        // rollback below.
        for (qsizetype r = 0; ok && r < cards.size(); ++r) {
            for (qsizetype c = 0; ok && c < cards[r].size(); ++c)
                ok = bindValue(insert.get(), int(c) + 1, cardColumns().types[c], cards[r][c]);
            ok = ok && sqlite3_step(insert.get()) == SQLITE_DONE &&
                 sqlite3_reset(insert.get()) == SQLITE_OK;
        }
    }
    ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    const double ms = msSince(timer);
    if (!ok) {
        // The message is fetched before ROLLBACK, which would replace it with its own outcome.
        fail(error);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return std::nullopt;
    }
    return ms;
}

std::optional<double> LimitSide::save(int first, int count, QString& error) {
    // The cards are generated before insert() starts its timer.
    const std::optional<double> ms = insert(newCards(first, count), error);
    if (!ms) return ms;
    if (sqlite3_exec(db_, deleteNewCards(first).toUtf8().constData(), nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        fail(error);
        return std::nullopt;
    }
    return ms;
}

std::optional<double> LimitSide::cardOpen(QString& error) {
    return timedCardOpen(reader(), error);
}

bool LimitSide::textBytes(const Columns& columns, qint64& bytes, qint64& rows, QString& error) {
    Query select(db_, selectOf(columns));
    bytes = 0;
    rows = 0;
    int rc = SQLITE_ROW;
    while (select.get() && (rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns.types.size(); ++c) {
            // Asking for the text first converts the value, so the byte count is that of its text
            // form: the integer 120 counts 3 bytes, and NULL counts 0.
            sqlite3_column_text(select.get(), c);
            bytes += sqlite3_column_bytes(select.get(), c);
        }
    }
    return select.get() && rc == SQLITE_DONE ? true : fail(error);
}

}  // namespace bench
