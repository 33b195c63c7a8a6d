#include "dataview/core/row_buffer.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace pelx {

PackedRow RowBuffer::Row::asRetrieved() const {
    return status == RowStatus::NotModified && !edited.isEmpty() ? PackedRow(edited) : retrieved;
}

void RowBuffer::append(const QVariantList& values) {
    rows_.append(Row{PackedRow(values), {}, RowStatus::NotModified});
}

void RowBuffer::sortStable(int column,
                           const std::function<bool(const QVariant&, const QVariant&)>& before) {
    // Each row's value unpacked once, not at every comparison.
    QVariantList keys;
    keys.reserve(rows_.size());
    for (const Row& row : rows_) keys.append(row.current(column));
    std::vector<qsizetype> order(size_t(rows_.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return before(keys.at(a), keys.at(b)); });
    QList<Row> sorted;
    sorted.reserve(rows_.size());
    for (qsizetype at : order) sorted.append(std::move(rows_[at]));
    rows_ = std::move(sorted);
}

void RowBuffer::clear() {
    rows_.clear();
    deleted_.clear();
}

int RowBuffer::pendingCount() const {
    int count = 0;
    for (const Row& row : rows_)
        if (row.status != RowStatus::NotModified) ++count;
    return count;
}

QVariantList RowBuffer::values(int row) const {
    const Row& r = rows_.at(row);
    return r.edited.isEmpty() ? r.retrieved.values() : r.edited;
}

QVariant RowBuffer::value(int row, int column) const {
    return rows_.at(row).current(column);
}

QVariant RowBuffer::original(int row, int column) const {
    const Row& r = rows_.at(row);
    switch (r.status) {
        case RowStatus::NotModified:
            return r.current(column);
        case RowStatus::DataModified:
            return r.retrieved.at(column);
        case RowStatus::New:
        case RowStatus::NewModified:
            break;
    }
    return QVariant();
}

QVariant RowBuffer::deletedOriginal(int deleted, int column) const {
    return deleted_.at(deleted).at(column);
}

bool RowBuffer::isChanged(int row, int column) const {
    const Row& r = rows_.at(row);
    switch (r.status) {
        case RowStatus::NotModified:
            return false;
        case RowStatus::DataModified:
            return r.edited.at(column) != r.retrieved.at(column);
        case RowStatus::New:
        case RowStatus::NewModified:
            break;
    }
    return true;
}

PackedRow RowBuffer::changed(const PackedRow& row, int column, const QVariant& value) {
    QVariantList values = row.values();
    values[column] = value;
    return PackedRow(values);
}

bool RowBuffer::set(int row, int column, const QVariant& value) {
    Row& r = rows_[row];
    if (r.edited.isEmpty() ? r.retrieved.at(column) == value : r.edited.at(column) == value)
        return false;
    if (r.status == RowStatus::NotModified) {
        r.retrieved = r.asRetrieved();
        if (r.edited.isEmpty()) r.edited = r.retrieved.values();
        r.status = RowStatus::DataModified;
    } else if (r.status == RowStatus::New) {
        r.status = RowStatus::NewModified;
    }
    r.edited[column] = value;
    return true;
}

void RowBuffer::setDerived(int row, int column, const QVariant& value) {
    Row& r = rows_[row];
    if (r.status == RowStatus::DataModified || r.edited.isEmpty())
        r.retrieved = changed(r.retrieved, column, value);
    if (!r.edited.isEmpty()) r.edited[column] = value;
}

void RowBuffer::insertNew(int at, QVariantList values) {
    rows_.insert(at, Row{{}, std::move(values), RowStatus::New});
}

void RowBuffer::remove(int row) {
    const Row r = rows_.takeAt(row);
    if (r.status == RowStatus::NotModified || r.status == RowStatus::DataModified)
        deleted_.append(r.asRetrieved());
}

void RowBuffer::acceptAll() {
    for (Row& r : rows_) {
        if (r.status == RowStatus::NotModified) continue;
        r.retrieved = PackedRow();
        r.status = RowStatus::NotModified;
    }
    deleted_.clear();
}

}  // namespace pelx
