#include "db/odbc/column_buffer.h"

#include <sqlext.h>

#include <QDate>

using namespace Qt::StringLiterals;

namespace pelx::odbc {

ColumnBuffer::ColumnBuffer(ValueType type, qsizetype rows, qsizetype textBytes)
    : type_(type), rows_(rows), textBytes_(textBytes), indicators_(size_t(rows)) {
    switch (type_) {
        case ValueType::Char:
        case ValueType::Decimal:
            text_.resize(rows_ * textBytes_);
            break;
        case ValueType::Long:
            integers_.resize(size_t(rows_));
            break;
        case ValueType::Date:
            dates_.resize(size_t(rows_));
            break;
    }
}

bool ColumnBuffer::bind(SQLHSTMT statement, int number, Error& error) {
    SQLSMALLINT cType = SQL_C_CHAR;
    SQLPOINTER data = text_.data();
    SQLLEN length = SQLLEN(textBytes_);
    if (type_ == ValueType::Long) {
        cType = SQL_C_SLONG;
        data = integers_.data();
        length = sizeof(SQLINTEGER);
    } else if (type_ == ValueType::Date) {
        cType = SQL_C_TYPE_DATE;
        data = dates_.data();
        length = sizeof(SQL_DATE_STRUCT);
    }
    const SQLRETURN rc =
        SQLBindCol(statement, SQLUSMALLINT(number), cType, data, length, indicators_.data());
    return check(rc, SQL_HANDLE_STMT, statement, error);
}

// A value that does not fit comes back cut, by the SQLite driver even in the middle
// of a UTF-8 sequence, with its whole length in the indicator.
bool ColumnBuffer::truncated(qsizetype row, qsizetype& needed) const {
    if (!isText()) return false;
    const SQLLEN indicator = indicators_[size_t(row)];
    if (indicator == SQL_NO_TOTAL) {
        needed = textBytes_ * 2;
        return true;
    }
    if (indicator < SQLLEN(textBytes_)) return false;
    needed = qsizetype(indicator) + 1;
    return true;
}

void ColumnBuffer::growText(qsizetype bytes) {
    textBytes_ = bytes;
    text_.resize(rows_ * textBytes_);
}

bool ColumnBuffer::read(qsizetype row, QVariant& value, Error& error) const {
    const SQLLEN indicator = indicators_[size_t(row)];
    if (indicator == SQL_NULL_DATA) {
        // The SQLite driver also answers NULL, without a diagnostic, for a stored
        // text it cannot convert to the bound type (a date such as "20240203").
        value = QVariant();
        return true;
    }
    switch (type_) {
        case ValueType::Char:
            value = QString::fromUtf8(text_.constData() + row * textBytes_, indicator);
            return true;
        case ValueType::Long:
            value = int(integers_[size_t(row)]);
            return true;
        case ValueType::Date: {
            const SQL_DATE_STRUCT& d = dates_[size_t(row)];
            value = QDate(d.year, d.month, d.day);
            return true;
        }
        case ValueType::Decimal:
            break;
    }
    const QByteArrayView text(text_.constData() + row * textBytes_, indicator);
    const std::optional<Decimal> decimal = Decimal::fromText(text);
    if (!decimal) {
        error = Error::ofText(u"\"%1\" is not a decimal number"_s.arg(QString::fromUtf8(text)));
        return false;
    }
    value = QVariant::fromValue(*decimal);
    return true;
}

}  // namespace pelx::odbc
