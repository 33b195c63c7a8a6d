#pragma once

#include "dataview/core/packed_row.h"
#include "dataview/core/row_status.h"

#include <QHash>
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
    // value() of a row that is edited or new, in place.
    const QVariant& edited(int row, int column) const {
        return rows_.at(size_t(row)).edit->values.at(column);
    }
    // The values of `columns` (valid ones, in any order) of a row.
    QVariantList values(int row, const QList<int>& columns) const;
    // A retrieved row's value read in place (see PackedRow::countAt and textAt);
    // nullopt and false for an edited or new row, whose value() is to be asked.
    std::optional<qint64> countAt(int row, int column, ValueType type) const;
    bool textAt(int row, int column, QString& text) const;
    // As retrieved, or as the database holds it where the row shows another value
    // (see hold); a new row has no retrieved values (invalid QVariant).
    QVariant original(int row, int column) const;
    // The retrieved value of a row in the deleted buffer.
    QVariant deletedOriginal(int deleted, int column) const;
    // Where the deleted row stood when it was removed.
    int deletedFrom(int deleted) const { return deleted_.at(deleted).row; }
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
    // After acceptAll: what the database holds in a column of a row just written
    // where the row shows another value (a table's default, a column not written
    // back). The row goes on showing its own value and is found in the database
    // by this one until it is written again.
    void hold(int row, int column, const QVariant& value);

private:
    using Held = QHash<int, QVariant>;  // by column, as hold() takes them
    struct Edit {
        QVariantList values;  // the current values
        RowStatus status = RowStatus::NotModified;
        Held held;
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

    struct Deleted {
        PackedRow retrieved;
        Held held;
        int row = 0;
    };

    std::vector<Row> rows_;
    QList<Deleted> deleted_;
};

}  // namespace pelx
