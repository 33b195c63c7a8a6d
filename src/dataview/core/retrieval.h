#pragma once

#include "dataview/core/view_definition.h"
#include "db/transaction.h"

#include <QList>
#include <QString>

namespace pelx {

class SqlDialect;

// The query a view reads: its grouped sums when it has them, else the stored
// columns of its table in definition order.
QString retrievalSql(const ViewDef& view, const SqlDialect& dialect);
// The types of the query's result columns.
QList<ValueType> retrievedTypes(const ViewDef& view);

// Makes the query's rows the view's rows in one pass: every row gets its
// computed columns, filled by the view's computation from the row and the
// arguments, then the rows are sorted (stably) on the group column.
void completeRows(const ViewDef& view, const QVariantList& arguments, QList<Row>& rows);

// Whether `a` sorts before `b` in a column of that type; an empty value first.
bool sortsBefore(ValueType type, const QVariant& a, const QVariant& b);

}  // namespace pelx
