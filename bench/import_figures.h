#pragma once

#include "side_figures.h"

#include <QString>

namespace bench {

// The import of asset cards from a spreadsheet, as the import window does it,
// from a file of `size` new cards past the register's end, written beforehand in
// XLSX and in CSV (UTF-8). `import-check-xlsx` and `import-check-csv`: the file
// read, its header mapped, the register's keys and code tables read and every
// row checked, the program alone. `import`: the checked rows written in one
// transaction through the program's import, against the same parsed rows
// inserted through plain ODBC (the floor) and the SQLite C API (the limit);
// removing them afterwards is not timed.
bool printImportFigures(const QString& path, int size, int runs, const PrintLine& print,
                        QString& error);

}  // namespace bench
