#pragma once

#include "db/odbc/statement.h"
#include "db/row_sink.h"

#include <QList>
#include <QVariantList>

#include <functional>

namespace pelx::odbc {

// Executes `statement` and reads every row of its result, one value per entry
// of `columns` (see ColumnBuffer for the value types), block by block through
// bound column arrays, handing each row to `sink` as soon as it is read. A text
// value that comes back cut short grows its column's buffer, and a date the
// program does not read by hand has the driver convert its column; the query
// then runs again (the sink hears `restart`), so no value is ever cut or read
// otherwise than the driver reads it. `progress`, when
// given, hears the number of rows read after each block.
bool readRows(Statement& statement, const QList<ValueType>& columns, const RowSink& sink,
              Error& error, const std::function<void(qsizetype)>& progress = {});

}  // namespace pelx::odbc
