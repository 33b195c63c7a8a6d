/*
 * Runs the benchmark's reads and inserts through plain ODBC calls with bound buffers. readAll
 * executes a query and readPass fetches blocks of up to 256 rows into Column buffers; if a value
 * was cut, its column grows and the query runs again. Insert prepares one statement for many rows
 * and refills its Parameter buffers before each execution. The driver keeps raw pointers to these
 * buffers, so they must stay in place between binding and the last fetch or execution. A
 * connection must have been opened before any other call.
 */
#include "floor_side.h"

#include "figures.h"
#include "measure.h"
#include "register_file.h"

#include <sqlext.h>

#include <QElapsedTimer>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using pelx::ValueType;

namespace bench {
namespace {

// The arrays in Column and the row array size set in readAll must both use this number, or a fetch
// would write past the buffers.
constexpr SQLULEN kBlockRows = 256;
// Room for most values of the register; a longer one grows its column.
constexpr SQLLEN kTextSlot = 64;
// The fewest bound parameters a statement may have in SQLite before 3.32.
constexpr int kMaxParameters = 999;

// Reads the first diagnostic record only. Call it straight after the failure, because the next
// call on the same handle discards the records.
QString diagnostic(SQLSMALLINT type, SQLHANDLE handle) {
    SQLCHAR state[6] = {};
    SQLCHAR text[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length)))
        return u"ODBC call failed"_s;
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// A statement handle that frees itself.
class Statement {
public:
    explicit Statement(SQLHDBC connection) {
        SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle_);
    }
    ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, handle_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SQLHSTMT get() const { return handle_; }
    bool ok(SQLRETURN rc, QString& error) const {
        // SQL_NO_DATA is no error: a DELETE that matches no row returns it, and readPass tests for
        // the end of the rows before it comes here.
        if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) return true;
        error = diagnostic(SQL_HANDLE_STMT, handle_);
        return false;
    }

private:
    SQLHSTMT handle_ = SQL_NULL_HSTMT;
};

// One result column's bound array; dates come as text and are parsed by hand.
struct Column {
    explicit Column(ValueType t) : type(t) {}
    ValueType type;
    // Bytes for each row, the terminating zero included.
    SQLLEN slot = kTextSlot;
    std::vector<char> text;
    std::vector<SQLINTEGER> integers;
    // For each row, the value's length in bytes, SQL_NULL_DATA, or SQL_NO_TOTAL when the driver
    // cannot tell the length.
    std::vector<SQLLEN> indicators = std::vector<SQLLEN>(kBlockRows);

    bool isLong() const { return type == ValueType::Long; }
    // Repeated before every pass, since a grown slot moves the buffer and changes the distance
    // between rows.
    SQLRETURN bind(SQLHSTMT statement, int number) {
        if (isLong()) {
            integers.resize(kBlockRows);
            return SQLBindCol(statement, SQLUSMALLINT(number), SQL_C_SLONG, integers.data(),
                              sizeof(SQLINTEGER), indicators.data());
        }
        // One block for the whole column: with slots of 64 bytes, row 3 starts at byte 192.
        text.resize(size_t(slot) * kBlockRows);
        return SQLBindCol(statement, SQLUSMALLINT(number), SQL_C_CHAR, text.data(), slot,
                          indicators.data());
    }
    // The room a value of the block asks for when it did not fit, else 0.
    SQLLEN cut(SQLULEN rows) const {
        SQLLEN room = 0;
        for (SQLULEN r = 0; !isLong() && r < rows; ++r) {
            const SQLLEN length = indicators[r];
            // With the length unknown the slot is doubled, 64 to 128. A known length of 64 does
            // not fit in 64 bytes because of the zero, and asks for 65.
            if (length == SQL_NO_TOTAL) room = qMax(room, 2 * slot);
            if (length >= slot) room = qMax(room, length + 1);
        }
        return room;
    }
    QVariant value(SQLULEN r) const {
        const SQLLEN length = indicators[r];
        if (length == SQL_NULL_DATA) return QVariant();
        if (isLong()) return int(integers[r]);
        // Only a view into the buffer, which the next fetch overwrites; the conversions below make
        // values of their own.
        const QByteArrayView bytes(text.data() + r * size_t(slot), length);
        switch (type) {
            case ValueType::Char:
                return QString::fromUtf8(bytes);
            case ValueType::Long:
                break;
            case ValueType::Decimal:
                return QVariant::fromValue(
                    pelx::Decimal::fromText(bytes).value_or(pelx::Decimal{}));
            case ValueType::Date:
                return dateOfText(bytes);
        }
        return QVariant();
    }
};

// Cut is no error: the slots have been widened and the query has to be executed again.
enum class Pass { Complete, Cut, Failed };

Pass readPass(const Statement& select, std::vector<Column>& columns, QList<QVariantList>& rows,
              QString& error) {
    // A pass reads from the first row again, so what an earlier cut pass collected is dropped.
    rows.clear();
    for (size_t c = 0; c < columns.size(); ++c)
        if (!select.ok(columns[c].bind(select.get(), int(c) + 1), error)) return Pass::Failed;
    // The driver keeps this local's address, so it is set anew in each pass and no fetch may
    // happen on the statement after the return.
    SQLULEN fetched = 0;
    if (!select.ok(SQLSetStmtAttr(select.get(), SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0), error))
        return Pass::Failed;
    for (;;) {
        const SQLRETURN rc = SQLFetch(select.get());
        if (rc == SQL_NO_DATA) return Pass::Complete;
        if (!select.ok(rc, error)) return Pass::Failed;
        // All columns are looked at before giving up, so that one repetition can serve several
        // that were too narrow.
        bool cut = false;
        for (Column& column : columns)
            if (const SQLLEN room = column.cut(fetched)) {
                column.slot = room;
                cut = true;
            }
        if (cut) return Pass::Cut;
        // The last block may be shorter than 256 rows; beyond fetched the buffers hold no rows of
        // this block.
        for (SQLULEN r = 0; r < fetched; ++r) {
            QVariantList row;
            row.reserve(qsizetype(columns.size()));
            for (const Column& column : columns) row.append(column.value(r));
            rows.append(std::move(row));
        }
    }
}

// A parameter's fixed buffer: text zero-terminated in room that grows (and is
// bound again) only for a longer value.
struct Parameter {
    ValueType type;
    std::vector<char> text;
    SQLINTEGER integer = 0;
    SQL_DATE_STRUCT date = {};
    SQLLEN indicator = 0;

    SQLRETURN bind(SQLHSTMT statement, int number) {
        switch (type) {
            case ValueType::Long:
                return SQLBindParameter(statement, SQLUSMALLINT(number), SQL_PARAM_INPUT,
                                        SQL_C_SLONG, SQL_INTEGER, 0, 0, &integer, 0, &indicator);
            case ValueType::Date:
                return SQLBindParameter(statement, SQLUSMALLINT(number), SQL_PARAM_INPUT,
                                        SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, &date, 0,
                                        &indicator);
            case ValueType::Char:
            case ValueType::Decimal:
                break;
        }
        // Sized only the first time, so that binding again after fill() keeps the larger room.
        if (text.empty()) text.resize(kTextSlot);
        return SQLBindParameter(statement, SQLUSMALLINT(number), SQL_PARAM_INPUT, SQL_C_CHAR,
                                type == ValueType::Char ? SQL_VARCHAR : SQL_DECIMAL,
                                SQLULEN(text.size() - 1), type == ValueType::Decimal ? 2 : 0,
                                text.data(), SQLLEN(text.size()), &indicator);
    }
    // Fills the buffer with `value`; false when it had to grow and must be bound again.
    bool fill(const QVariant& value) {
        // A null date or null string is written as NULL like an empty variant, while an empty
        // string that is not null stays text.
        if (!value.isValid() || (value.typeId() == QMetaType::QDate && value.toDate().isNull()) ||
            (value.typeId() == QMetaType::QString && value.toString().isNull())) {
            indicator = SQL_NULL_DATA;
            return true;
        }
        // Clears a NULL mark left by the row before; the length itself does not matter for the
        // fixed-size types.
        indicator = 0;
        if (type == ValueType::Long) {
            integer = value.toInt();
            return true;
        }
        if (type == ValueType::Date) {
            const QDate d = value.toDate();
            date = {SQLSMALLINT(d.year()), SQLUSMALLINT(d.month()), SQLUSMALLINT(d.day())};
            return true;
        }
        const QByteArray bytes = type == ValueType::Char ? value.toString().toUtf8()
                                                         : value.value<pelx::Decimal>().toText();
        indicator = SQL_NTS;
        // The zero needs a byte too: 63 bytes fit in 64, while 64 bytes do not and grow the room
        // to 129.
        const bool fits = size_t(bytes.size()) < text.size();
        if (!fits) text.resize(size_t(bytes.size()) * 2 + 1);
        // QByteArray data ends in a zero, which the extra byte copies for SQL_NTS.
        std::memcpy(text.data(), bytes.constData(), size_t(bytes.size()) + 1);
        return fits;
    }
};

// The card's INSERT of `rows` rows, prepared once with its parameters bound.
class Insert {
public:
    Insert(SQLHDBC connection, int rows) : statement_(connection), rows_(rows) {
        const QList<ValueType>& types = cardColumns().types;
        for (int r = 0; r < rows; ++r)
            for (ValueType type : types) parameters_.push_back(std::make_unique<Parameter>(type));
    }
    bool prepare(QString& error) {
        QStringList names, marks;
        for (const QString& name : cardColumns().names) {
            names << u'"' + name + u'"';
            marks << u"?"_s;
        }
        QStringList values;
        values.fill(u'(' + marks.join(u", "_s) + u')', rows_);
        const QByteArray sql = (u"WITH \"新卡片\" AS (SELECT 1) INSERT INTO \"固定资产\" ("_s +
                                names.join(u", "_s) + u") VALUES "_s + values.join(u", "_s))
                                   .toUtf8();
        if (!statement_.ok(SQLPrepare(statement_.get(), (SQLCHAR*)sql.constData(), SQL_NTS), error))
            return false;
        // Markers are numbered from 1, row after row, in the order in which insert() walks the
        // cards.
        for (size_t p = 0; p < parameters_.size(); ++p)
            if (!statement_.ok(parameters_[p]->bind(statement_.get(), int(p) + 1), error))
                return false;
        return true;
    }
    // Needs rows_ cards from first on, each with one value for every card column.
    bool insert(const QList<QVariantList>& cards, qsizetype first, QString& error) {
        size_t p = 0;
        for (qsizetype r = first; r < first + rows_; ++r)
            for (const QVariant& value : cards[r]) {
                // Raised here already, so p is the parameter's number, counted from 1, when it is
                // bound again below.
                Parameter& parameter = *parameters_[p++];
                if (!parameter.fill(value) &&
                    !statement_.ok(parameter.bind(statement_.get(), int(p)), error))
                    return false;
            }
        return statement_.ok(SQLExecute(statement_.get()), error);
    }
    int rows() const { return rows_; }

private:
    Statement statement_;
    int rows_;
    // Held by pointer because the driver knows the addresses of the members inside each Parameter;
    // growing a vector of plain objects would move them.
    std::vector<std::unique_ptr<Parameter>> parameters_;
};

}  // namespace

// Frees in reverse order of allocation, and skips what a failed connect() never allocated.
FloorSide::~FloorSide() {
    if (connection_) {
        SQLDisconnect(connection_);
        SQLFreeHandle(SQL_HANDLE_DBC, connection_);
    }
    if (environment_) SQLFreeHandle(SQL_HANDLE_ENV, environment_);
}

bool FloorSide::open(const QString& path, QString& error) {
    return connect(connectString(path), error);
}

bool FloorSide::connect(const QString& connectString, QString& error) {
    // The order is fixed by ODBC: the version must be set on the environment before a connection
    // can be allocated from it.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment_)) ||
        !SQL_SUCCEEDED(SQLSetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION,
                                     reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) ||
        !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, environment_, &connection_))) {
        error = u"no ODBC environment"_s;
        return false;
    }
    const QByteArray text = connectString.toUtf8();
    if (SQL_SUCCEEDED(SQLDriverConnect(connection_, nullptr, (SQLCHAR*)text.constData(), SQL_NTS,
                                       nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
        return true;
    error = diagnostic(SQL_HANDLE_DBC, connection_);
    return false;
}

bool FloorSide::setAutoCommit(bool on, QString& error) {
    const SQLULEN value = on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    if (SQL_SUCCEEDED(SQLSetConnectAttr(connection_, SQL_ATTR_AUTOCOMMIT,
                                        reinterpret_cast<SQLPOINTER>(value), SQL_IS_UINTEGER)))
        return true;
    error = diagnostic(SQL_HANDLE_DBC, connection_);
    return false;
}

bool FloorSide::exec(const QString& sql, QString& error) {
    const Statement statement(connection_);
    const QByteArray text = sql.toUtf8();
    return statement.ok(SQLExecDirect(statement.get(), (SQLCHAR*)text.constData(), SQL_NTS), error);
}

bool FloorSide::readAll(const QString& sql, const QList<ValueType>& types,
                        QList<QVariantList>& rows, QString& error) {
    const Statement select(connection_);
    const QByteArray text = sql.toUtf8();
    std::vector<Column> columns;
    for (ValueType type : types) columns.emplace_back(type);
    // Prepared once, as the loop below may execute it several times.
    if (!select.ok(SQLPrepare(select.get(), (SQLCHAR*)text.constData(), SQL_NTS), error) ||
        !select.ok(SQLSetStmtAttr(select.get(), SQL_ATTR_ROW_ARRAY_SIZE,
                                  reinterpret_cast<SQLPOINTER>(kBlockRows), 0),
                   error))
        return false;
    // Each cut pass widens at least one column, so the loop ends once the longest values fit.
    for (;;) {
        if (!select.ok(SQLExecute(select.get()), error)) return false;
        const Pass pass = readPass(select, columns, rows, error);
        if (pass != Pass::Cut) return pass == Pass::Complete;
        // Closes the cursor so that the statement can be executed again; it stays prepared.
        SQLFreeStmt(select.get(), SQL_CLOSE);
    }
}

// The function holds this pointer, so it must not be used after the object is gone.
ReadAll FloorSide::reader() {
    return
        [this](const QString& sql, const QList<pelx::ValueType>& types, QList<QVariantList>& rows,
               QString& error) { return readAll(sql, types, rows, error); };
}

std::optional<double> FloorSide::stats(QString& error) {
    return timedStats(reader(), error);
}

std::optional<double> FloorSide::allocation(QString& error) {
    return timedAllocation(reader(), error);
}

bool FloorSide::insertAll(const QList<QVariantList>& cards, QString& error) {
    // With nineteen columns, 999 / 19 gives 52 rows and 988 parameters for each statement.
    const int perBatch = kMaxParameters / int(cardColumns().types.size());
    Insert full(connection_, perBatch);
    // 10000 cards make 192 full batches and a rest of 16.
    Insert rest(connection_, int(cards.size() % perBatch));
    // A rest of no rows would leave VALUES empty, which is not valid SQL, so it is neither
    // prepared nor executed.
    if (!full.prepare(error) || (rest.rows() > 0 && !rest.prepare(error))) return false;
    qsizetype at = 0;
    for (; at + perBatch <= cards.size(); at += perBatch)
        if (!full.insert(cards, at, error)) return false;
    return rest.rows() == 0 || rest.insert(cards, at, error);
}

std::optional<double> FloorSide::insert(const QList<QVariantList>& cards, QString& error) {
    // Puts all batches into one transaction; with autocommit each execution would be committed
    // alone.
    if (!setAutoCommit(false, error)) return std::nullopt;
    QElapsedTimer timer;
    timer.start();
    // Preparing, filling and committing are timed; switching autocommit is not.
    bool ok = insertAll(cards, error);
    ok = ok && SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, connection_, SQL_COMMIT));
    const double ms = msSince(timer);
    if (!ok) {
        // Still empty when the inserts succeeded and the commit failed, so the reason is fetched
        // from the connection before the rollback replaces it.
        if (error.isEmpty()) error = diagnostic(SQL_HANDLE_DBC, connection_);
        // Has to come before autocommit is switched on again, since that switch commits an open
        // transaction.
        SQLEndTran(SQL_HANDLE_DBC, connection_, SQL_ROLLBACK);
        setAutoCommit(true, error);
        return std::nullopt;
    }
    if (!setAutoCommit(true, error)) return std::nullopt;
    return ms;
}

std::optional<double> FloorSide::save(int first, int count, QString& error) {
    const std::optional<double> ms = insert(newCards(first, count), error);
    // Autocommit is on again here, so the DELETE commits itself, outside the measured time. A
    // failed removal voids the figure, as the rows would meet the next save.
    if (!ms || !exec(deleteNewCards(first), error)) return std::nullopt;
    return ms;
}

std::optional<double> FloorSide::cardOpen(QString& error) {
    return timedCardOpen(reader(), error);
}

}  // namespace bench
