/*
 * Fills in column and view definitions with shared defaults, so that a view states only what
 * differs. typedColumn is the base the other column builders go through before adjusting the
 * result, and startsToday wraps a finished column. gridView assembles the columns into a view and
 * decides by its key whether the view writes.
 */
#include "model/column_builders.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr int kTextLimit = 50;

}  // namespace

ColumnDef typedColumn(const QString& name, ValueType type, int width, int tabOrder) {
    ColumnDef c;
    c.name = name;
    c.type = type;
    c.label = name;
    c.width = width;
    c.tabOrder = tabOrder;
    switch (type) {
        case ValueType::Char:
            c.limit = kTextLimit;
            break;
        case ValueType::Long:
        case ValueType::Decimal:
            c.alignment = Alignment::Right;
            break;
        case ValueType::Date:
            break;
    }
    return c;
}

ColumnDef textColumn(const QString& name, int width, int tabOrder) {
    return typedColumn(name, ValueType::Char, width, tabOrder);
}

ColumnDef numberColumn(const QString& name, ValueType type, int width, int tabOrder) {
    return typedColumn(name, type, width, tabOrder);
}

ColumnDef dateColumn(const QString& name, int width, int tabOrder) {
    return typedColumn(name, ValueType::Date, width, tabOrder);
}

ColumnDef listColumn(const QString& name, int width, int tabOrder, const QString& view,
                     const QString& dataColumn, const QString& displayColumn) {
    ColumnDef c = typedColumn(name, ValueType::Char, width, tabOrder);
    // Undoes the limit typedColumn sets for Char, since the value is picked from a list.
    c.limit = 0;
    c.edit = EditStyle::DropDownView;
    // The display column comes first here but the data column first in the parameters; both are
    // strings, so a swap would compile unnoticed.
    c.dropDown = {view, displayColumn, dataColumn};
    return c;
}

ColumnDef listColumn(const QString& name, int width, int tabOrder, const QString& view,
                     const QString& column) {
    return listColumn(name, width, tabOrder, view, column, column);
}

ColumnDef startsToday(ColumnDef column) {
    column.initial = u"today"_s;
    return column;
}

ViewDef gridView(const QString& name, const QString& table, const QString& key,
                 const QList<ColumnDef>& columns, LabelStyle labels) {
    ViewDef v;
    v.name = name;
    v.table = table;
    v.updateTable = key.isEmpty() ? QString() : table;
    v.key = key;
    v.columns = columns;
    // Changes the view's own copy, since the parameter is const; without a key every column loses
    // updatable, whatever the caller had set.
    if (key.isEmpty())
        for (ColumnDef& c : v.columns) c.updatable = false;
    v.labelStyle = labels;
    return v;
}

}  // namespace pelx
