/*
 * Maps between the store's row numbers and the places of the rows shown, in both directions.
 * Without a sort or a filter the mapping is plain arithmetic and no list is kept; otherwise rows_
 * lists the store's rows in shown order and shownAt_ is its inverse, rebuilt after each change to
 * rows_. A new sort, a new filter or a reset of the store builds both afresh, while a single
 * insertion or removal only renumbers them, without filtering or sorting again.
 */
#include "dataview/core/shown_rows.h"

#include "dataview/core/data_store.h"
#include "dataview/core/sort_keys.h"

#include <algorithm>

namespace pelx {
namespace {

// No character folds to a Chinese character, nor it to another: a text of them
// is found as it is, by the faster search that compares no case.
Qt::CaseSensitivity caseOf(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x3400 || c.unicode() > 0x9fff) return Qt::CaseInsensitive;
    return Qt::CaseSensitive;
}

}  // namespace

ShownRows::ShownRows(const DataStore& store, QObject* parent) : QObject(parent), store_(store) {
    connect(&store, &DataStore::reset, this, &ShownRows::apply);
    connect(&store, &DataStore::rowInserted, this, &ShownRows::storeInserted);
    connect(&store, &DataStore::rowRemoved, this, &ShownRows::storeRemoved);
}

qsizetype ShownRows::count() const {
    return identity_ ? store_.rowCount() : qsizetype(rows_.size());
}

int ShownRows::storeRow(qsizetype shown) const {
    if (shown < 0 || shown >= count()) return 0;
    return identity_ ? int(shown) + 1 : rows_[size_t(shown)];
}

qsizetype ShownRows::shownAt(int storeRow) const {
    if (storeRow < 1 || storeRow > store_.rowCount()) return -1;
    return identity_ ? storeRow - 1 : shownAt_[size_t(storeRow - 1)];
}

RowOrder ShownRows::order() const {
    return {count(), [this](qsizetype shown) { return storeRow(shown); }};
}

void ShownRows::sortBy(int column, bool ascending) {
    sortColumn_ = column >= 1 && column <= store_.columnCount() ? column : 0;
    ascending_ = ascending;
    apply();
    emit reordered();
}

void ShownRows::filterBy(const QString& text, int column) {
    filterText_ = text;
    filterCase_ = caseOf(text);
    filterColumn_ = column >= 1 && column <= store_.columnCount() ? column : 0;
    apply();
    emit reordered();
}

void ShownRows::apply() {
    identity_ = sortColumn_ == 0 && !filtered();
    rows_.clear();
    shownAt_.clear();
    if (!identity_) {
        rows_.reserve(size_t(store_.rowCount()));
        QString text;
        const int rows = store_.rowCount();
        for (int row = 1; row <= rows; ++row)
            if (passes(row, text)) rows_.push_back(row);
        if (sortColumn_ > 0) sortRows();
        indexPositions();
    }
    emit reset();
}

// A grouped view keeps its groups: its rows sort within their group, and only
// on the group's own column do the groups themselves change places.
void ShownRows::sortRows() {
    // Keys and rows_ share one index: each run below is cut from both at the same bounds and
    // written back within them, so the keys from `end` on still match their rows.
    const std::vector<qint64> keys = sortKeys(store_, sortColumn_, rows_);
    const int group = store_.columnNumber(store_.definition().groupColumn);
    if (group <= 0 || group == sortColumn_) {
        sortOnKeys(rows_, keys, ascending_);
        return;
    }
    size_t first = 0;
    while (first < rows_.size()) {
        size_t end = first + 1;
        // A group is a run of neighbours with equal values, found while the rows from `first` on
        // are still in store order.
        while (end < rows_.size() &&
               store_.item(rows_[end], group) == store_.item(rows_[first], group))
            ++end;
        std::vector<int> run(rows_.begin() + first, rows_.begin() + end);
        sortOnKeys(run, std::vector<qint64>(keys.begin() + first, keys.begin() + end), ascending_);
        std::copy(run.begin(), run.end(), rows_.begin() + first);
        first = end;
    }
}

bool ShownRows::passes(int row, QString& text) const {
    if (!filtered()) return true;
    const auto shows = [&](int column) {
        store_.displayTextInto(row, column, text);
        return text.contains(filterText_, filterCase_);
    };
    // A column chosen by number is searched even when it is not visible.
    if (filterColumn_ > 0) return shows(filterColumn_);
    for (int column = 1; column <= store_.columnCount(); ++column)
        if (store_.definition().columns.at(column - 1).visible && shows(column)) return true;
    return false;
}

void ShownRows::indexPositions() {
    shownAt_.assign(size_t(store_.rowCount()), -1);
    for (size_t i = 0; i < rows_.size(); ++i) shownAt_[size_t(rows_[i] - 1)] = int(i);
}

// The rows from `row` on moved one down in the store; the new row goes last.
void ShownRows::storeInserted(int row) {
    if (!identity_) {
        // With rows_ 3, 1, 2 and a new row 2, the numbers become 4, 1, 3 and then 2 is added.
        // Adding it first would raise the new number too.
        for (int& shown : rows_)
            if (shown >= row) ++shown;
        rows_.push_back(row);
        indexPositions();
    }
    emit rowInserted(int(shownAt(row)));
}

void ShownRows::storeRemoved(int row) {
    int at = row - 1;
    if (!identity_) {
        // shownAt_ still describes the rows before the removal, so the place is read before
        // indexPositions() rebuilds it. Removing row 3 from 4, 1, 3 gives place 2 and leaves 3, 1.
        at = shownAt_[size_t(row - 1)];
        if (at >= 0) rows_.erase(rows_.begin() + at);
        for (int& shown : rows_)
            if (shown > row) --shown;
        indexPositions();
    }
    // A place of -1 means that the filter hid the row, so nothing shown has changed.
    if (at >= 0) emit rowRemoved(at);
}

}  // namespace pelx
