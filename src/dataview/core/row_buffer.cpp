#include "dataview/core/row_buffer.h"

namespace pelx {

void RowBuffer::reset(QList<QVariantList>&& rows) {
    clear();
    rows_.reserve(rows.size());
    for (QVariantList& values : rows)
        rows_.append(Row{std::move(values), {}, RowStatus::NotModified});
    rows.clear();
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

QVariant RowBuffer::original(int row, int column) const {
    const Row& r = rows_.at(row);
    switch (r.status) {
        case RowStatus::NotModified:
            return r.values.at(column);
        case RowStatus::DataModified:
            return r.retrieved.at(column);
        case RowStatus::New:
        case RowStatus::NewModified:
            break;
    }
    return QVariant();
}

const QVariant& RowBuffer::deletedOriginal(int deleted, int column) const {
    return deleted_.at(deleted).at(column);
}

bool RowBuffer::isChanged(int row, int column) const {
    const Row& r = rows_.at(row);
    switch (r.status) {
        case RowStatus::NotModified:
            return false;
        case RowStatus::DataModified:
            return r.values.at(column) != r.retrieved.at(column);
        case RowStatus::New:
        case RowStatus::NewModified:
            break;
    }
    return true;
}

bool RowBuffer::set(int row, int column, const QVariant& value) {
    Row& r = rows_[row];
    if (r.values.at(column) == value) return false;
    if (r.status == RowStatus::NotModified) {
        r.retrieved = r.values;  // shared until the next line detaches `values`
        r.status = RowStatus::DataModified;
    } else if (r.status == RowStatus::New) {
        r.status = RowStatus::NewModified;
    }
    r.values[column] = value;
    return true;
}

void RowBuffer::setDerived(int row, int column, const QVariant& value) {
    Row& r = rows_[row];
    r.values[column] = value;
    if (r.status == RowStatus::DataModified) r.retrieved[column] = value;
}

void RowBuffer::insertNew(int at, QVariantList values) {
    rows_.insert(at, Row{std::move(values), {}, RowStatus::New});
}

void RowBuffer::remove(int row) {
    Row r = rows_.takeAt(row);
    if (r.status == RowStatus::NotModified)
        deleted_.append(std::move(r.values));
    else if (r.status == RowStatus::DataModified)
        deleted_.append(std::move(r.retrieved));
}

void RowBuffer::acceptAll() {
    for (Row& r : rows_) {
        r.retrieved = QVariantList();
        r.status = RowStatus::NotModified;
    }
    deleted_.clear();
}

}  // namespace pelx
