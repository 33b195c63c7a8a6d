#include "spreadsheet/sheet.h"

#include <cmath>

namespace pelx {

QDate serialDate(double serial, bool date1904) {
    constexpr double kLastDay = 2958465;  // 9999-12-31 in the 1900 numbers
    if (!std::isfinite(serial) || serial < 0 || serial > kLastDay) return QDate();
    const qint64 day = qint64(std::floor(serial));
    if (date1904) return QDate(1904, 1, 1).addDays(day);
    // Day 60 is the 29th of February 1900, a day the calendar never had; day 1 is
    // the 1st of January 1900.
    if (day == 0 || day == 60) return QDate();
    return day < 60 ? QDate(1899, 12, 31).addDays(day) : QDate(1899, 12, 30).addDays(day);
}

}  // namespace pelx
