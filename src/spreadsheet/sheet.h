#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace pelx {

// What a cell of a spreadsheet holds, as its file says.
enum class CellKind { Empty, Text, Number, Boolean, Date };

// A cell: its kind and its text. A number is in plain decimal notation ("1234.5",
// "5%" where its format is a percentage), a boolean "TRUE" or "FALSE", a date
// (a number formatted as one) yyyy-mm-dd.
struct Cell {
    CellKind kind = CellKind::Empty;
    QString text;
};

// A row that holds at least one value, with the line of the file (CSV) or the
// row number (XLSX) where it stands.
struct SheetRow {
    int line = 0;
    QList<Cell> cells;
};

// The rows of one sheet, the first of them its header. Day numbers count from
// 1904 in a workbook that says so, else from 1900.
struct Sheet {
    QList<SheetRow> rows;
    bool date1904 = false;
};

// The date of a spreadsheet day number (its fraction, the time, left out); an
// invalid date for a number that names no day, such as the 29th of February 1900
// that the 1900 day numbers count.
QDate serialDate(double serial, bool date1904);

}  // namespace pelx
