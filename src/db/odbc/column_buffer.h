#pragma once

#include "db/odbc/error.h"
#include "db/value_type.h"

#include <sql.h>

#include <QByteArray>
#include <QVariant>

#include <vector>

namespace pelx::odbc {

// The bound array of one result column for a block of rows. Char and Decimal come
// as UTF-8 text (Decimal parsed exactly, never through a double), Long as a
// 32-bit integer, Date as a date structure. NULL reads as an invalid QVariant.
class ColumnBuffer {
public:
    // `textBytes`: room for one text value, the terminating zero included.
    ColumnBuffer(ValueType type, qsizetype rows, qsizetype textBytes);

    bool bind(SQLHSTMT statement, int number, Error& error);
    // Whether the value in `row` did not fit; `needed` then tells the room it asks for.
    bool truncated(qsizetype row, qsizetype& needed) const;
    // Gives room for `bytes` per value; bind again afterwards.
    void growText(qsizetype bytes);
    bool read(qsizetype row, QVariant& value, Error& error) const;

    ValueType type() const { return type_; }
    qsizetype textBytes() const { return textBytes_; }

private:
    bool isText() const { return type_ == ValueType::Char || type_ == ValueType::Decimal; }

    ValueType type_;
    qsizetype rows_;
    qsizetype textBytes_;
    QByteArray text_;
    std::vector<SQLINTEGER> integers_;
    std::vector<SQL_DATE_STRUCT> dates_;
    std::vector<SQLLEN> indicators_;
};

}  // namespace pelx::odbc
