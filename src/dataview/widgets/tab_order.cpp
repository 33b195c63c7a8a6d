/*
 * Gathers the columns that take typing into a sorted list and finds the neighbour of a column in
 * it, going round at either end.
 */
#include "dataview/widgets/tab_order.h"

#include "dataview/core/data_store.h"

#include <algorithm>

namespace pelx {

QList<int> tabColumns(const DataStore& store) {
    const QList<ColumnDef>& columns = store.definition().columns;
    QList<int> order;
    for (int c = 1; c <= columns.size(); ++c)
        if (store.isEditable(c)) order.append(c);
    std::stable_sort(order.begin(), order.end(), [&columns](int a, int b) {
        // Column numbers count from 1 and the definition's list from 0.
        return columns.at(a - 1).tabOrder < columns.at(b - 1).tabOrder;
    });
    return order;
}

TabStep tabStep(const QList<int>& order, int column, bool forward) {
    if (order.isEmpty()) return {};
    const int at = int(order.indexOf(column));
    // A column outside the order enters it at the near end, which does not count as wrapping.
    if (at < 0) return {forward ? order.first() : order.last(), false};
    const int next = forward ? at + 1 : at - 1;
    if (next >= order.size()) return {order.first(), true};
    if (next < 0) return {order.last(), true};
    return {order.at(next), false};
}

}  // namespace pelx
