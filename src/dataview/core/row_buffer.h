#pragma once

#include "dataview/core/row_status.h"

#include <QList>
#include <QVariant>

namespace pelx {

// The rows of a data view: the primary buffer, each row with its status, its
// current values and (once edited) its values as retrieved, and the deleted
// buffer with the rows as retrieved. A row that was never edited keeps a single
// value vector, so a large retrieval costs one vector per row. Rows count from 0.
class RowBuffer {
public:
    void reset(QList<QVariantList>&& rows);
    void clear();

    int size() const { return int(rows_.size()); }
    int deletedSize() const { return int(deleted_.size()); }
    int pendingCount() const;

    RowStatus status(int row) const { return rows_.at(row).status; }
    const QVariantList& values(int row) const { return rows_.at(row).values; }
    const QVariant& value(int row, int column) const { return rows_.at(row).values.at(column); }
    // As retrieved; a new row has no retrieved values (invalid QVariant).
    QVariant original(int row, int column) const;
    // The retrieved value of a row in the deleted buffer.
    const QVariant& deletedOriginal(int deleted, int column) const;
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
    struct Row {
        QVariantList values;
        QVariantList retrieved;  // only while DataModified
        RowStatus status = RowStatus::NotModified;
    };

    QList<Row> rows_;
    QList<QVariantList> deleted_;
};

}  // namespace pelx
