#include "db/odbc/column_buffer.h"

#include <sqlext.h>

#include <QDate>

using namespace Qt::StringLiterals;

namespace pelx::odbc {
namespace {

// "yyyy-MM-dd" as a valid date, else a null one. Any other form is left to the
// driver, so that a date reads the same either way.
QDate plainDate(QByteArrayView t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return QDate();
    int parts[3] = {};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (t[i] < '0' || t[i] > '9') return QDate();
            parts[p] = parts[p] * 10 + (t[i] - '0');
        }
    return QDate(parts[0], parts[1], parts[2]);
}

}  // namespace

ColumnBuffer::ColumnBuffer(ValueType type, qsizetype rows, qsizetype textBytes)
    : type_(type), rows_(rows), textBytes_(textBytes), indicators_(size_t(rows)) {
    if (type_ == ValueType::Long)
        integers_.resize(size_t(rows_));
    else
        text_.resize(rows_ * textBytes_);
}

bool ColumnBuffer::bind(SQLHSTMT statement, int number, Error& error) {
    SQLSMALLINT cType = SQL_C_CHAR;
    SQLPOINTER data = text_.data();
    SQLLEN length = SQLLEN(textBytes_);
    if (type_ == ValueType::Long) {
        cType = SQL_C_SLONG;
        data = integers_.data();
        length = sizeof(SQLINTEGER);
    } else if (driverDates_) {
        cType = SQL_C_TYPE_DATE;
        data = dates_.data();
        length = sizeof(SQL_DATE_STRUCT);
    }
    const SQLRETURN rc =
        SQLBindCol(statement, SQLUSMALLINT(number), cType, data, length, indicators_.data());
    return check(rc, SQL_HANDLE_STMT, statement, error);
}

QByteArrayView ColumnBuffer::text(qsizetype row) const {
    return QByteArrayView(text_.constData() + row * textBytes_, indicators_[size_t(row)]);
}

// A value that does not fit comes back cut, by the SQLite driver even in the middle
// of a UTF-8 sequence, with its whole length in the indicator.
qsizetype ColumnBuffer::neededRoom(qsizetype rows) const {
    qsizetype room = 0;
    for (qsizetype r = 0; r < rows; ++r) {
        const SQLLEN indicator = indicators_[size_t(r)];
        if (indicator == SQL_NO_TOTAL)
            room = qMax(room, textBytes_ * 2);
        else if (indicator >= SQLLEN(textBytes_))
            room = qMax(room, qsizetype(indicator) + 1);
    }
    return room;
}

bool ColumnBuffer::allPlainDates(qsizetype rows) const {
    for (qsizetype r = 0; r < rows; ++r)
        if (indicators_[size_t(r)] != SQL_NULL_DATA && !plainDate(text(r)).isValid()) return false;
    return true;
}

bool ColumnBuffer::adaptTo(qsizetype rows) {
    if (!boundAsText()) return false;
    if (const qsizetype room = neededRoom(rows)) {
        textBytes_ = qMax(room, 2 * textBytes_);
        text_.resize(rows_ * textBytes_);
        return true;
    }
    if (type_ != ValueType::Date || allPlainDates(rows)) return false;
    driverDates_ = true;
    text_ = QByteArray();
    dates_.resize(size_t(rows_));
    return true;
}

// A value of the column's type takes the place of the one before it, which
// is usually of that type too: setValue() then reuses its storage.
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
            value.setValue(QString::fromUtf8(text(row)));
            return true;
        case ValueType::Long:
            value.setValue(int(integers_[size_t(row)]));
            return true;
        case ValueType::Date: {
            if (!driverDates_) {
                value.setValue(plainDate(text(row)));
                return true;
            }
            const SQL_DATE_STRUCT& d = dates_[size_t(row)];
            value.setValue(QDate(d.year, d.month, d.day));
            return true;
        }
        case ValueType::Decimal:
            break;
    }
    const QByteArrayView decimalText = text(row);
    const std::optional<Decimal> decimal = Decimal::fromText(decimalText);
    if (!decimal) {
        error =
            Error::ofText(u"\"%1\" is not a decimal number"_s.arg(QString::fromUtf8(decimalText)));
        return false;
    }
    value.setValue(*decimal);
    return true;
}

}  // namespace pelx::odbc
