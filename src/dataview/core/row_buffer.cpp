/*
 * Holds rows in two forms: packed values as retrieved, and an Edit with the current values once a
 * row is changed or new. A row without an Edit reads from the packed form, one with an Edit from
 * the Edit. The first change to a retrieved row keeps the packed values as the baseline for
 * original() and isChanged(). acceptAll() then makes the current values the baseline, after which
 * hold() can record where the database differs. Removed retrieved rows move to a separate list
 * with their baseline.
 */
#include "dataview/core/row_buffer.h"

#include <algorithm>
#include <numeric>

namespace pelx {

PackedRow RowBuffer::Row::asRetrieved() const {
    // A row already written has its baseline in `edit`, as acceptAll() emptied `retrieved`; it is
    // packed again here.
    return status() == RowStatus::NotModified && edit ? PackedRow(edit->values) : retrieved;
}

void RowBuffer::append(const QVariantList& values) {
    rows_.push_back(Row{PackedRow(values), nullptr});
}

void RowBuffer::sortStable(int column,
                           const std::function<bool(const QVariant&, const QVariant&)>& before) {
    // Each row's value unpacked once, not at every comparison.
    QVariantList keys;
    keys.reserve(qsizetype(rows_.size()));
    for (const Row& row : rows_) keys.append(row.current(column));
    std::vector<qsizetype> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return before(keys.at(a), keys.at(b)); });
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    // Each index occurs once in `order`, so each row is moved out once. Values 3, 1, 2 give the
    // order 1, 2, 0.
    for (qsizetype at : order) sorted.push_back(std::move(rows_[size_t(at)]));
    rows_ = std::move(sorted);
}

void RowBuffer::clear() {
    rows_.clear();
    // clear() alone keeps the vector's capacity; this asks for the memory back as well.
    rows_.shrink_to_fit();
    deleted_.clear();
}

int RowBuffer::pendingCount() const {
    int count = 0;
    // Counts rows still in the buffer; deleted ones are counted by deletedSize().
    for (const Row& row : rows_)
        if (row.status() != RowStatus::NotModified) ++count;
    return count;
}

QVariantList RowBuffer::values(int row) const {
    const Row& r = rows_.at(size_t(row));
    return r.edit ? r.edit->values : r.retrieved.values();
}

QVariantList RowBuffer::values(int row, const QList<int>& columns) const {
    const Row& r = rows_.at(size_t(row));
    if (!r.edit) return r.retrieved.at(columns);
    QVariantList values;
    values.reserve(columns.size());
    for (int column : columns) values.append(r.edit->values.at(column));
    return values;
}

QVariant RowBuffer::value(int row, int column) const {
    return rows_.at(size_t(row)).current(column);
}

std::optional<qint64> RowBuffer::countAt(int row, int column, ValueType type) const {
    const Row& r = rows_.at(size_t(row));
    return r.edit ? std::nullopt : r.retrieved.countAt(column, type);
}

bool RowBuffer::textAt(int row, int column, QString& text) const {
    const Row& r = rows_[size_t(row)];
    return !r.edit && r.retrieved.textAt(column, text);
}

QVariant RowBuffer::original(int row, int column) const {
    const Row& r = rows_.at(size_t(row));
    // A held value comes first in any status, as it is what the database has in place of the value
    // shown.
    if (r.edit && r.edit->held.contains(column)) return r.edit->held.value(column);
    switch (r.status()) {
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
    const Deleted& d = deleted_.at(deleted);
    return d.held.contains(column) ? d.held.value(column) : d.retrieved.at(column);
}

bool RowBuffer::isChanged(int row, int column) const {
    const Row& r = rows_.at(size_t(row));
    switch (r.status()) {
        case RowStatus::NotModified:
            return false;
        case RowStatus::DataModified:
            // Setting a value back to the retrieved one makes the column unchanged again, though
            // the row stays DataModified.
            return r.edit->values.at(column) != r.retrieved.at(column);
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
    Row& r = rows_[size_t(row)];
    if (r.current(column) == value) return false;
    if (!r.edit) {
        r.edit = std::make_unique<Edit>(Edit{r.retrieved.values(), RowStatus::DataModified, {}});
    } else if (r.edit->status == RowStatus::NotModified) {
        // Must come before the status and the value change: asRetrieved() reads the current values
        // only while the status is NotModified, and they are the baseline for the coming edit.
        r.retrieved = r.asRetrieved();
        r.edit->status = RowStatus::DataModified;
    } else if (r.edit->status == RowStatus::New) {
        r.edit->status = RowStatus::NewModified;
    }
    r.edit->values[column] = value;
    return true;
}

void RowBuffer::setDerived(int row, int column, const QVariant& value) {
    Row& r = rows_[size_t(row)];
    // For a DataModified row the value goes into both the baseline and the current values, so
    // isChanged() finds no difference. New and already written rows have no packed baseline to
    // keep in step.
    if (r.status() == RowStatus::DataModified || !r.edit)
        r.retrieved = changed(r.retrieved, column, value);
    if (r.edit) r.edit->values[column] = value;
}

void RowBuffer::insertNew(int at, QVariantList values) {
    rows_.insert(rows_.begin() + at,
                 Row{{}, std::make_unique<Edit>(Edit{std::move(values), RowStatus::New, {}})});
}

void RowBuffer::remove(int row) {
    const auto at = rows_.begin() + row;
    const RowStatus status = at->status();
    // A new row is not in the database, so it disappears without an entry in the deleted buffer.
    // Held values go along for deletedOriginal().
    if (status == RowStatus::NotModified || status == RowStatus::DataModified)
        deleted_.append(Deleted{at->asRetrieved(), at->edit ? at->edit->held : Held(), row});
    rows_.erase(at);
}

void RowBuffer::hold(int row, int column, const QVariant& value) {
    Row& r = rows_[size_t(row)];
    // A row that was never edited has no Edit to hold the value, and the call does nothing.
    if (r.edit) r.edit->held.insert(column, value);
}

void RowBuffer::acceptAll() {
    for (Row& r : rows_) {
        // Rows not pending keep their held values, which still describe the database. For the
        // others the write has replaced those, so they are cleared, and hold() has to be called
        // after this.
        if (r.status() == RowStatus::NotModified) continue;
        r.edit->held.clear();
        r.retrieved = PackedRow();
        r.edit->status = RowStatus::NotModified;
    }
    deleted_.clear();
}

}  // namespace pelx
