#pragma once

#include "dataview/core/row_buffer.h"
#include "dataview/core/view_definition.h"
#include "db/transaction.h"

#include <QList>
#include <QString>

namespace pelx {

class SqlDialect;

// A query and the values bound to it.
struct ViewQuery {
    QString sql;
    QList<Param> params;
};

// The query a view reads for the retrieval arguments: its grouped sums when it
// has them, else the stored columns of its table in definition order, under
// the conditions of the arguments given and not empty, in the view's order.
ViewQuery retrievalQuery(const ViewDef& view, const SqlDialect& dialect,
                         const QVariantList& arguments);
// The same query with no argument given: every row.
QString retrievalSql(const ViewDef& view, const SqlDialect& dialect);
// The types of the query's result columns.
QList<ValueType> retrievedTypes(const ViewDef& view);

// The view's row for a row of the query: its stored values spread over the
// view's columns (in `scratch`, reused from row to row) and the computed ones
// filled by the view's computation from the row and the arguments. `stored`
// is left holding other values (those of the row before).
const Row& completeRow(const ViewDef& view, const QVariantList& arguments, Row& stored,
                       Row& scratch);
// Sorts the rows (stably) on the view's group column, when it has one, and
// within a group on the other columns its sums are grouped by.
void sortOnGroup(const ViewDef& view, RowBuffer& rows);

// Whether `a` sorts before `b` in a column of that type; an empty value first,
// texts in Chinese reading order (chineseBefore).
bool sortsBefore(ValueType type, const QVariant& a, const QVariant& b);

}  // namespace pelx
