#pragma once

#include "dataview/core/view_definition.h"

#include <QList>
#include <QString>

namespace pelx {

// Building blocks of the view definitions. A column's label is its name unless
// the view says otherwise; every text column of the register is char(50).

// A column of the type's plain kind: char(50) with a plain edit of at most 50
// characters, long and decimal(2) right-aligned, a date as it is.
ColumnDef typedColumn(const QString& name, ValueType type, int width, int tabOrder);
ColumnDef textColumn(const QString& name, int width, int tabOrder);
// A long or decimal(2) column.
ColumnDef numberColumn(const QString& name, ValueType type, int width, int tabOrder);
ColumnDef dateColumn(const QString& name, int width, int tabOrder);
// A char(50) column chosen from the rows of another view; the field shows
// `displayColumn` and stores `dataColumn`.
ColumnDef listColumn(const QString& name, int width, int tabOrder, const QString& view,
                     const QString& dataColumn, const QString& displayColumn);
ColumnDef listColumn(const QString& name, int width, int tabOrder, const QString& view,
                     const QString& column);

// A new row starts with the current date in the column.
ColumnDef startsToday(ColumnDef column);

// A grid over `table` that writes back to it by `key` (no key: writes nothing).
ViewDef gridView(const QString& name, const QString& table, const QString& key,
                 const QList<ColumnDef>& columns, LabelStyle labels = LabelStyle::Flat);

}  // namespace pelx
