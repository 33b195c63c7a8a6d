#include "db/odbc/statement.h"

#include <sqlext.h>

#include <QDate>
#include <QStringEncoder>

#include <limits>

using namespace Qt::StringLiterals;

namespace pelx::odbc {
namespace {

// Looked at in place: a save hands the driver some hundred thousand values.
bool isNull(const QVariant& value) {
    if (!value.isValid()) return true;
    if (value.typeId() == QMetaType::QString)
        return static_cast<const QString*>(value.constData())->isNull();
    if (value.typeId() == QMetaType::QDate)
        return static_cast<const QDate*>(value.constData())->isNull();
    return false;
}

bool toLong(const QVariant& value, SQLINTEGER& out) {
    if (value.typeId() != QMetaType::Int && value.typeId() != QMetaType::LongLong) return false;
    const qint64 v = value.toLongLong();
    if (v < std::numeric_limits<SQLINTEGER>::min() || v > std::numeric_limits<SQLINTEGER>::max())
        return false;
    out = SQLINTEGER(v);
    return true;
}

// A text's first room; a longer text gets twice its length.
constexpr qsizetype kTextRoom = 64;

// The buffer's room for `size` bytes and a terminating zero. `grown`: the room
// had to grow.
char* roomFor(ParameterBuffer& buffer, qsizetype size, bool& grown) {
    if (size >= buffer.text.size()) {
        buffer.text = QByteArray(qMax(kTextRoom, 2 * size + 1), '\0');
        grown = true;
    }
    return buffer.text.data();
}

// Ends the `size` bytes in the room with a zero: the driver then reads them as
// they are (SQL_NTS) instead of copying them at every execute; a text with a
// zero byte in it (`hasZero`) goes by its length.
void endText(ParameterBuffer& buffer, qsizetype size, bool hasZero) {
    buffer.text.data()[size] = '\0';
    buffer.indicator = hasZero ? SQLLEN(size) : SQLLEN(SQL_NTS);
}

// ASCII text, such as codes and numbers, goes into the room as it is, copied
// as it is looked at; other text is encoded into the room, with no UTF-8 copy in
// between. A zero byte in UTF-8 is only ever the character U+0000.
void fillText(ParameterBuffer& buffer, const QString& text, bool& grown) {
    char* out = roomFor(buffer, text.size(), grown);
    bool zero = false;
    qsizetype ascii = 0;
    for (const QChar* c = text.constData(); ascii < text.size() && c[ascii].unicode() < 0x80;
         ++ascii) {
        zero |= c[ascii].unicode() == 0;
        out[ascii] = char(c[ascii].unicode());
    }
    if (ascii == text.size()) {
        endText(buffer, ascii, zero);
        return;
    }
    QStringEncoder utf8(QStringEncoder::Utf8);
    out = roomFor(buffer, utf8.requiredSpace(text.size()), grown);
    const qsizetype size = utf8.appendToBuffer(out, text) - out;
    endText(buffer, size, text.contains(QChar(0)));
}

bool fill(ParameterBuffer& buffer, ValueType type, const QVariant& value, bool& grown) {
    buffer.indicator = 0;
    switch (type) {
        case ValueType::Char:
            if (value.typeId() != QMetaType::QString) return false;
            fillText(buffer, *static_cast<const QString*>(value.constData()), grown);
            return true;
        case ValueType::Long:
            return toLong(value, buffer.integer);
        case ValueType::Decimal:
            if (value.metaType() != QMetaType::fromType<Decimal>()) return false;
            endText(buffer,
                    static_cast<const Decimal*>(value.constData())
                        ->toText(roomFor(buffer, Decimal::kTextRoom, grown)),
                    false);
            return true;
        case ValueType::Date: {
            if (value.typeId() != QMetaType::QDate) return false;
            int year = 0, month = 0, day = 0;
            static_cast<const QDate*>(value.constData())->getDate(&year, &month, &day);
            buffer.date = {SQLSMALLINT(year), SQLUSMALLINT(month), SQLUSMALLINT(day)};
            return year != 0;
        }
    }
    return false;
}

// How one value is handed to SQLBindParameter.
struct Binding {
    SQLSMALLINT cType;
    SQLSMALLINT sqlType;
    SQLULEN columnSize;
    SQLSMALLINT digits;
    SQLPOINTER data;
    SQLLEN bufferLength;
};

// A text parameter is described by its room: a NULL first value has none yet.
Binding bindingOf(ValueType type, ParameterBuffer& buffer) {
    if (buffer.text.isEmpty()) buffer.text = QByteArray(kTextRoom, '\0');
    const SQLULEN textSize = SQLULEN(buffer.text.size() - 1);
    const SQLLEN room = SQLLEN(buffer.text.size());
    switch (type) {
        case ValueType::Char:
            return {SQL_C_CHAR, SQL_VARCHAR, textSize, 0, buffer.text.data(), room};
        case ValueType::Long:
            return {SQL_C_SLONG, SQL_INTEGER, 0, 0, &buffer.integer, 0};
        case ValueType::Decimal:
            return {SQL_C_CHAR, SQL_DECIMAL, textSize, 2, buffer.text.data(), room};
        case ValueType::Date:
            return {SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, &buffer.date, 0};
    }
    return {SQL_C_CHAR, SQL_VARCHAR, textSize, 0, buffer.text.data(), room};
}

}  // namespace

std::unique_ptr<Statement> Statement::prepare(Connection& connection, const QString& sql,
                                              Error& error) {
    Handle handle;
    if (!Handle::allocate(SQL_HANDLE_STMT, connection.native(), SQL_HANDLE_DBC, handle, error))
        return nullptr;
    std::unique_ptr<Statement> statement(new Statement(std::move(handle), sql.toUtf8()));
    if (!statement->prepareText(error)) return nullptr;
    return statement;
}

bool Statement::prepareText(Error& error) {
    return check(
        SQLPrepare(handle_.get(), reinterpret_cast<SQLCHAR*>(sql_.data()), SQLINTEGER(sql_.size())),
        error);
}

bool Statement::bindParameter(int number, ValueType type, const QVariant& value, Error& error) {
    if (parameters_.size() < size_t(number)) parameters_.resize(size_t(number));
    ParameterBuffer& buffer = parameters_[size_t(number) - 1];
    bool rebind = !buffer.bound || buffer.type != type;
    buffer.type = type;
    if (isNull(value)) {
        buffer.indicator = SQL_NULL_DATA;
    } else if (!fill(buffer, type, value, rebind)) {
        error = Error::ofText(u"parameter %1: a value of type %2 does not fit"_s.arg(number).arg(
            QString::fromLatin1(value.typeName())));
        return false;
    }
    if (!rebind) return true;
    const Binding b = bindingOf(type, buffer);
    buffer.bound = check(
        SQLBindParameter(handle_.get(), SQLUSMALLINT(number), SQL_PARAM_INPUT, b.cType, b.sqlType,
                         b.columnSize, b.digits, b.data, b.bufferLength, &buffer.indicator),
        error);
    return buffer.bound;
}

// A searched UPDATE or DELETE that touches no row answers SQL_NO_DATA, which the
// checked path lets through: it is no failure, and the row count then says 0.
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

bool Statement::closeCursor(Error& error) {
    return check(SQLFreeStmt(handle_.get(), SQL_CLOSE), error);
}

bool Statement::executeAgain(Error& error) {
    return closeCursor(error) && prepareText(error) && execute(error);
}

bool Statement::setRowArraySize(qsizetype rows, Error& error) {
    const SQLHSTMT h = handle_.get();
    return check(SQLSetStmtAttr(h, SQL_ATTR_ROW_BIND_TYPE,
                                reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0),
                 error) &&
           check(SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE,
                                reinterpret_cast<SQLPOINTER>(SQLULEN(rows)), 0),
                 error) &&
           check(SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, &rowsFetched_, 0), error);
}

bool Statement::fetchBlock(qsizetype& rows, Error& error) {
    rowsFetched_ = 0;
    const SQLRETURN rc = SQLFetch(handle_.get());
    if (!check(rc, error)) return false;
    rows = rc == SQL_NO_DATA ? 0 : qsizetype(rowsFetched_);
    return true;
}

bool Statement::unbindColumns(Error& error) {
    return check(SQLFreeStmt(handle_.get(), SQL_UNBIND), error);
}

}  // namespace pelx::odbc
