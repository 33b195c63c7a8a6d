/*
 * Keeps a set of selected row numbers in step with its view: each insertion or removal rebuilds
 * the set, with the later numbers moved by one.
 */
#include "dataview/widgets/row_selection.h"

namespace pelx {
namespace {

QSet<int> shifted(const QSet<int>& rows, int from, int by) {
    QSet<int> result;
    result.reserve(rows.size());
    for (int row : rows) result.insert(row >= from ? row + by : row);
    return result;
}

}  // namespace

void RowSelection::set(int row, bool selected) {
    if (selected)
        rows_.insert(row);
    else
        rows_.remove(row);
}

void RowSelection::setAll(int rowCount, bool selected) {
    rows_.clear();
    if (!selected) return;
    rows_.reserve(rowCount);
    for (int row = 1; row <= rowCount; ++row) rows_.insert(row);
}

void RowSelection::rowInserted(int row) {
    rows_ = shifted(rows_, row, 1);
}

void RowSelection::rowRemoved(int row) {
    // With rows 2, 3 and 5 selected, removing 3 leaves 2 and 5, and the shift from 4 on makes them
    // 2 and 4.
    rows_.remove(row);
    rows_ = shifted(rows_, row + 1, -1);
}

}  // namespace pelx
