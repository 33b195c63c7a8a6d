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
// 32-bit integer, Date as its text "yyyy-MM-dd" read by hand, or, once a block
// holds a date in another form, as the driver's date structure. NULL reads as an
// invalid QVariant.
class ColumnBuffer {
public:
    // `textBytes`: room for one text value, the terminating zero included.
    ColumnBuffer(ValueType type, qsizetype rows, qsizetype textBytes);

    bool bind(SQLHSTMT statement, int number, Error& error);
    // Makes the column fit the first `rows` values of the block just fetched: a
    // value cut short grows the text room, a date not in the plain form has the
    // driver convert every date. True when it changed, so that the rows must be
    // fetched again; bind again afterwards.
    bool adaptTo(qsizetype rows);
    bool read(qsizetype row, QVariant& value, Error& error) const;

    ValueType type() const { return type_; }

private:
    bool boundAsText() const { return type_ != ValueType::Long && !driverDates_; }
    QByteArrayView text(qsizetype row) const;
    // The room the block's longest cut value asks for, 0 when none is cut.
    qsizetype neededRoom(qsizetype rows) const;
    bool allPlainDates(qsizetype rows) const;

    ValueType type_;
    qsizetype rows_;
    qsizetype textBytes_;
    bool driverDates_ = false;
    QByteArray text_;
    std::vector<SQLINTEGER> integers_;
    std::vector<SQL_DATE_STRUCT> dates_;
    std::vector<SQLLEN> indicators_;
};

}  // namespace pelx::odbc
