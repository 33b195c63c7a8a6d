#pragma once

#include "dataview/core/packed_row.h"
#include "dataview/core/row_status.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace pelx {

// The rows of a data view: the primary buffer, each row with its status, its
// current values and (once edited) its values as retrieved, and the deleted
// buffer with the rows as retrieved. A retrieved row that was never edited
// keeps only its packed values (see PackedRow) and costs two pointers besides;
// an edited one keeps its current values as a value list and its status, and so
// does a row once it is written. Rows count from 0.
class RowBuffer {
public:
    // A retrieved row, at the end.
    void append(const QVariantList& values);
    void clear();
    // Orders the rows on one column, keeping the order of those `before` finds equal.
    void sortStable(int column,
                    const std::function<bool(const QVariant& a, const QVariant& b)>& before);

    int size() const { return int(rows_.size()); }
    int deletedSize() const { return int(deleted_.size()); }
    int pendingCount() const;

    RowStatus status(int row) const { return rows_.at(size_t(row)).status(); }
    QVariantList values(int row) const;
    QVariant value(int row, int column) const;
    // As retrieved; a new row has no retrieved values (invalid QVariant).
    QVariant original(int row, int column) const;
    // The retrieved value of a row in the deleted buffer.
    QVariant deletedOriginal(int deleted, int column) const;
    // Whether the value differs from what the database holds (always for a new row).
    bool isChanged(int row, int column) const;

    // False when the value equals the current one: nothing changes then.
    bool set(int row, int column, const QVariant& value);
    // A value that follows from the others (a computed field): the row's status
    // stays, and it is never a change to write.
    void setDerived(int row, int column, const QVariant& value);
    void insertNew(int at, QVariantList values);
    void remove(int row);

    // After a successful update: what is now in the database is "as retrieved".
    void acceptAll();

private:
    struct Edit {
        QVariantList values;  // the current values
        RowStatus status = RowStatus::NotModified;
    };
    struct Row {
        PackedRow retrieved;         // only while NotModified without `edit`, or DataModified
        std::unique_ptr<Edit> edit;  // once edited or new

        RowStatus status() const { return edit ? edit->status : RowStatus::NotModified; }
        QVariant current(int column) const {
            return edit ? edit->values.at(column) : retrieved.at(column);
        }
        PackedRow asRetrieved() const;
    };
    // Packs the row again with one value changed.
    static PackedRow changed(const PackedRow& row, int column, const QVariant& value);

    std::vector<Row> rows_;
    QList<PackedRow> deleted_;
};

}  // namespace pelx
