#pragma once

#include "db/odbc/statement.h"

#include <QList>
#include <QVariantList>

#include <functional>

namespace pelx::odbc {

// Executes `statement` and reads every row of its result into `rows`, one value
// per entry of `columns` (see ColumnBuffer for the value types), block by block
// through bound column arrays. A text value that comes back cut short grows its
// column's buffer and the query runs again, so no value is ever cut.
// `progress`, when given, hears the number of rows read after each block.
bool readAllRows(Statement& statement, const QList<ValueType>& columns, QList<QVariantList>& rows,
                 Error& error, const std::function<void(qsizetype)>& progress = {});

}  // namespace pelx::odbc
