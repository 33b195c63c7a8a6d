/*
 * Wraps one prepared ODBC statement: parameters are converted and bound, the statement is
 * executed, and results are counted or fetched in blocks. The driver keeps addresses of the
 * parameter buffers and of the fetched-row counter, so these must stay where they are while it may
 * use them. setRowArraySize has to precede fetchBlock, since it registers the counter that
 * fetchBlock reads. Methods report failure by returning false, or a null pointer from prepare,
 * with the details in `error`.
 */
#include "statement.h"

#include <sqlext.h>

#include <QDate>

#include <limits>

using namespace Qt::StringLiterals;

namespace pelx::odbc {
namespace {

// A null string or null date counts as a database NULL, as an invalid value does. An empty string
// that is not null remains a value and is sent as text of length 0.
bool isNull(const QVariant& value) {
    if (!value.isValid()) return true;
    if (value.typeId() == QMetaType::QString) return value.toString().isNull();
    if (value.typeId() == QMetaType::QDate) return value.toDate().isNull();
    return false;
}

struct SqlTypes {
    SQLSMALLINT cType;
    SQLSMALLINT sqlType;
};

SqlTypes sqlTypesOf(ValueType type) {
    switch (type) {
        case ValueType::Char:
            return {SQL_C_CHAR, SQL_VARCHAR};
        case ValueType::Long:
            return {SQL_C_SLONG, SQL_INTEGER};
        case ValueType::Decimal:
            // Decimals travel as text, so they never pass through a binary floating-point number.
            return {SQL_C_CHAR, SQL_DECIMAL};
        case ValueType::Date:
            return {SQL_C_TYPE_DATE, SQL_TYPE_DATE};
    }
    return {SQL_C_CHAR, SQL_VARCHAR};
}

// Accepts just the two integer types and refuses whatever SQLINTEGER cannot hold: 3000000000 is
// over the limit of 2147483647 and is turned down, not wrapped.
bool toLong(const QVariant& value, SQLINTEGER& out) {
    if (value.typeId() != QMetaType::Int && value.typeId() != QMetaType::LongLong) return false;
    const qint64 v = value.toLongLong();
    if (v < std::numeric_limits<SQLINTEGER>::min() || v > std::numeric_limits<SQLINTEGER>::max())
        return false;
    out = SQLINTEGER(v);
    return true;
}

}  // namespace

std::unique_ptr<Statement> Statement::prepare(Connection& connection, const QString& sql,
                                              Error& error) {
    Handle handle;
    if (!Handle::allocate(SQL_HANDLE_STMT, connection.native(), SQL_HANDLE_DBC, handle, error))
        return nullptr;
    // SQLPrepare takes a non-const pointer, hence the named copy; the length is in UTF-8 bytes,
    // not characters.
    QByteArray text = sql.toUtf8();
    const SQLRETURN rc =
        SQLPrepare(handle.get(), reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size()));
    if (!handle.check(rc, error)) return nullptr;
    return std::unique_ptr<Statement>(new Statement(std::move(handle)));
}

bool Statement::fill(ParameterBuffer& buffer, ValueType type, const QVariant& value,
                     Error& error) const {
    // Checked before the type, so a null fits any parameter and leaves the other buffer fields as
    // they were.
    if (isNull(value)) {
        buffer.indicator = SQL_NULL_DATA;
        return true;
    }
    bool ok = true;
    // Each case converts even when the type is wrong; the result then goes unused, because `ok`
    // ends the call below.
    switch (type) {
        case ValueType::Char:
            ok = value.typeId() == QMetaType::QString;
            buffer.bytes = value.toString().toUtf8();
            break;
        case ValueType::Long:
            ok = toLong(value, buffer.integer);
            break;
        case ValueType::Decimal:
            ok = value.metaType() == QMetaType::fromType<Decimal>();
            buffer.bytes = value.value<Decimal>().toString().toLatin1();
            break;
        case ValueType::Date: {
            ok = value.typeId() == QMetaType::QDate && value.toDate().isValid();
            const QDate date = value.toDate();
            buffer.date = {SQLSMALLINT(date.year()), SQLUSMALLINT(date.month()),
                           SQLUSMALLINT(date.day())};
            break;
        }
    }
    if (!ok) {
        error = Error::ofText(u"a value of type %1 does not fit its parameter"_s.arg(
            QString::fromLatin1(value.typeName())));
        return false;
    }
    // For text the indicator carries the byte length, so no terminator is relied on. For integers
    // and dates the driver ignores the length, but the field must not hold SQL_NULL_DATA.
    buffer.indicator =
        type == ValueType::Char || type == ValueType::Decimal ? SQLLEN(buffer.bytes.size()) : 0;
    return true;
}

bool Statement::bindParameter(int number, ValueType type, const QVariant& value, Error& error) {
    // Binding passes on addresses only; the driver reads the value at SQLExecute. The buffer
    // therefore lives in a member, and parameters_ must not move its elements when more are added.
    ParameterBuffer& buffer = parameters_.emplace_back();
    if (!fill(buffer, type, value, error)) {
        error.diagnostics.first().text += u" (parameter %1)"_s.arg(number);
        return false;
    }
    const SqlTypes types = sqlTypesOf(type);
    SQLULEN columnSize = 0;
    SQLSMALLINT digits = 0;
    SQLPOINTER data = nullptr;
    SQLLEN bufferLength = 0;
    switch (type) {
        case ValueType::Char:
        case ValueType::Decimal:
            // An empty or null value has no bytes, and a column size of 0 can be rejected, so 1 is
            // the least declared. "123.45" declares 6 with 2 decimal digits.
            columnSize = SQLULEN(qMax<qsizetype>(buffer.bytes.size(), 1));
            digits = type == ValueType::Decimal ? 2 : 0;
            data = buffer.bytes.data();
            bufferLength = SQLLEN(buffer.bytes.size());
            break;
        case ValueType::Long:
            data = &buffer.integer;
            break;
        case ValueType::Date:
            // The length of a date written as yyyy-mm-dd.
            columnSize = 10;
            data = &buffer.date;
            break;
    }
    const SQLRETURN rc =
        SQLBindParameter(handle_.get(), SQLUSMALLINT(number), SQL_PARAM_INPUT, types.cType,
                         types.sqlType, columnSize, digits, data, bufferLength, &buffer.indicator);
    return check(rc, error);
}

bool Statement::execute(Error& error) {
    return check(SQLExecute(handle_.get()), error);
}

bool Statement::rowCount(qint64& count, Error& error) const {
    SQLLEN rows = 0;
    if (!check(SQLRowCount(handle_.get(), &rows), error)) return false;
    count = qint64(rows);
    return true;
}

bool Statement::columnCount(int& count, Error& error) const {
    SQLSMALLINT columns = 0;
    if (!check(SQLNumResultCols(handle_.get(), &columns), error)) return false;
    count = columns;
    return true;
}

bool Statement::columnSize(int number, qint64& size, Error& error) const {
    SQLCHAR name[256] = {};
    SQLSMALLINT nameLength = 0, dataType = 0, digits = 0, nullable = 0;
    SQLULEN columnSize = 0;
    // The call describes the column in full; just the size is kept, and `size` is untouched on
    // failure.
    const SQLRETURN rc = SQLDescribeCol(handle_.get(), SQLUSMALLINT(number), name, sizeof name,
                                        &nameLength, &dataType, &columnSize, &digits, &nullable);
    if (!check(rc, error)) return false;
    size = qint64(columnSize);
    return true;
}

// Discards pending results but keeps the prepared statement and its bindings, so it can be
// executed again.
bool Statement::closeCursor(Error& error) {
    return check(SQLFreeStmt(handle_.get(), SQL_CLOSE), error);
}

bool Statement::setRowArraySize(qsizetype rows, Error& error) {
    const SQLHSTMT h = handle_.get();
    // The chain stops at the first attribute that fails, so `error` describes that one. The last
    // call hands over the address of a member, which ties the driver to this very object.
    return check(SQLSetStmtAttr(h, SQL_ATTR_ROW_BIND_TYPE,
                                reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0),
                 error) &&
           check(SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE,
                                reinterpret_cast<SQLPOINTER>(SQLULEN(rows)), 0),
                 error) &&
           check(SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, &rowsFetched_, 0), error);
}

bool Statement::fetchBlock(qsizetype& rows, Error& error) {
    // Cleared first so that a count from the previous block cannot be taken for this one.
    rowsFetched_ = 0;
    const SQLRETURN rc = SQLFetch(handle_.get());
    if (!check(rc, error)) return false;
    // SQL_NO_DATA marks the end of the result and counts as 0 rows, whatever the counter holds.
    rows = rc == SQL_NO_DATA ? 0 : qsizetype(rowsFetched_);
    return true;
}

// After this the driver no longer writes to the column buffers, so their owner may release or
// replace them.
bool Statement::unbindColumns(Error& error) {
    return check(SQLFreeStmt(handle_.get(), SQL_UNBIND), error);
}

}  // namespace pelx::odbc
