#include "dataview/core/retrieval.h"

#include "db/sql_dialect.h"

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

// The stored values of each row spread over the view's columns, the computed
// ones then filled in.
void addComputed(const ViewDef& view, const QVariantList& arguments, QList<Row>& rows) {
    const qsizetype width = view.columns.size();
    for (Row& row : rows) {
        Row full;
        full.reserve(width);
        qsizetype stored = 0;
        for (const ColumnDef& column : view.columns)
            full.append(column.computed ? QVariant() : std::move(row[stored++]));
        if (view.computation) view.computation(full, arguments);
        row = std::move(full);
    }
}

}  // namespace

QString retrievalSql(const ViewDef& view, const SqlDialect& dialect) {
    if (view.groupedSums.sums.isEmpty()) return dialect.select(view.table, storedColumns(view));
    QList<std::pair<QString, QString>> sums;
    for (const SumColumn& sum : view.groupedSums.sums) sums.append({sum.source, sum.name});
    return dialect.groupedSums(view.table, view.groupedSums.groupBy, sums);
}

QList<ValueType> retrievedTypes(const ViewDef& view) {
    QList<ValueType> types;
    for (const ColumnDef& column : view.columns)
        if (!column.computed) types << column.type;
    return types;
}

void completeRows(const ViewDef& view, const QVariantList& arguments, QList<Row>& rows) {
    if (hasComputed(view)) addComputed(view, arguments, rows);
    const int group = view.columnIndex(view.groupColumn);
    if (group < 0) return;
    const ValueType type = view.columns.at(group).type;
    std::stable_sort(rows.begin(), rows.end(), [group, type](const Row& a, const Row& b) {
        return sortsBefore(type, a.at(group), b.at(group));
    });
}

bool sortsBefore(ValueType type, const QVariant& a, const QVariant& b) {
    if (!a.isValid() || !b.isValid()) return !a.isValid() && b.isValid();
    switch (type) {
        case ValueType::Char:
            return a.toString() < b.toString();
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
