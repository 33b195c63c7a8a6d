/*
 * Covers the way from a view definition to its rows: the query with its bound values, the result
 * types, the completion of each row read, and the final order. Values are matched to columns by
 * position alone, so the selected columns, retrievedTypes and completeRow must all skip the same
 * computed columns in the same order. Rows are completed one at a time and sorted once they are in
 * the buffer.
 */
#include "dataview/core/retrieval.h"

#include "db/sql_dialect.h"
#include "text/chinese_order.h"

#include <QDate>

#include <algorithm>

namespace pelx {
namespace {

QStringList storedColumns(const ViewDef& view) {
    QStringList names;
    for (const ColumnDef& column : view.columns)
        if (!column.computed) names << column.name;
    return names;
}

bool hasComputed(const ViewDef& view) {
    return std::any_of(view.columns.cbegin(), view.columns.cend(),
                       [](const ColumnDef& column) { return column.computed; });
}

// A number counts as given even when it is 0, so a zero argument still restricts the query.
bool isEmptyArgument(const QVariant& value) {
    if (!value.isValid()) return true;
    if (value.typeId() == QMetaType::QString) return value.toString().isEmpty();
    if (value.typeId() == QMetaType::QDate) return value.toDate().isNull();
    return false;
}

ValueType argumentType(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate) return ValueType::Date;
    if (value.typeId() == QMetaType::Int) return ValueType::Long;
    if (value.metaType() == QMetaType::fromType<Decimal>()) return ValueType::Decimal;
    return ValueType::Char;
}

}  // namespace

ViewQuery retrievalQuery(const ViewDef& view, const SqlDialect& dialect,
                         const QVariantList& arguments) {
    // A view with grouped sums returns here, so its query takes no account of the arguments or the
    // view's order.
    if (!view.groupedSums.sums.isEmpty()) {
        QList<std::pair<QString, QString>> sums;
        for (const SumColumn& sum : view.groupedSums.sums) sums.append({sum.source, sum.name});
        return {dialect.groupedSums(view.table, view.groupedSums.groupBy, sums), {}};
    }
    QList<Condition> conditions;
    QList<Param> params;
    for (const ArgumentCondition& c : view.conditions) {
        // An argument name the view does not declare gives index -1, and one beyond the list
        // passed in finds nothing; both read as an invalid value and drop the condition.
        const QVariant value = arguments.value(view.arguments.indexOf(c.argument));
        if (isEmptyArgument(value)) continue;
        conditions.append({c.column, c.comparison});
        // Appended together with its condition, so the n-th parameter belongs to the n-th
        // condition.
        params.append({argumentType(value), value});
    }
    return {dialect.select(view.table, storedColumns(view), conditions, view.order), params};
}

QString retrievalSql(const ViewDef& view, const SqlDialect& dialect) {
    return retrievalQuery(view, dialect, {}).sql;
}

QList<ValueType> retrievedTypes(const ViewDef& view) {
    QList<ValueType> types;
    for (const ColumnDef& column : view.columns)
        if (!column.computed) types << column.type;
    return types;
}

const Row& completeRow(const ViewDef& view, const QVariantList& arguments, Row& stored,
                       Row& scratch) {
    if (!hasComputed(view)) return stored;
    scratch.resize(view.columns.size());
    // Counts the stored values used so far. For columns a, x (computed), b and stored values 1, 2,
    // `scratch` becomes 1, invalid, 2.
    qsizetype next = 0;
    // Swapped, not moved: `stored` keeps the values of the row before, of the
    // same types, whose storage the row reader then reuses for the next row.
    for (qsizetype c = 0; c < view.columns.size(); ++c) {
        if (view.columns.at(c).computed)
            scratch[c] = QVariant();
        else
            scratch[c].swap(stored[next++]);
    }
    if (view.computation) view.computation(scratch, arguments);
    return scratch;
}

void sortOnGroup(const ViewDef& view, RowBuffer& rows) {
    if (view.columnIndex(view.groupColumn) < 0) return;
    // The group column is the first key and so the last one sorted on: with keys g and a, the rows
    // are sorted on a, then on g, and equal g keep their order by a.
    QStringList keys{view.groupColumn};
    for (const QString& column : view.groupedSums.groupBy)
        if (!keys.contains(column)) keys << column;
    // Stable sorts from the last key to the first order the rows on all of them.
    for (qsizetype k = keys.size() - 1; k >= 0; --k) {
        const int column = view.columnIndex(keys.at(k));
        if (column < 0) continue;
        const ValueType type = view.columns.at(column).type;
        rows.sortStable(column, [type](const QVariant& a, const QVariant& b) {
            return sortsBefore(type, a, b);
        });
    }
}

bool sortsBefore(ValueType type, const QVariant& a, const QVariant& b) {
    // Two empty values compare as equal, false both ways, as a stable sort requires of its
    // ordering.
    if (!a.isValid() || !b.isValid()) return !a.isValid() && b.isValid();
    switch (type) {
        case ValueType::Char:
            return chineseBefore(a.toString(), b.toString());
        case ValueType::Long:
            return a.toInt() < b.toInt();
        case ValueType::Decimal:
            return a.value<Decimal>().cents < b.value<Decimal>().cents;
        case ValueType::Date:
            return a.toDate() < b.toDate();
    }
    return false;
}

}  // namespace pelx
