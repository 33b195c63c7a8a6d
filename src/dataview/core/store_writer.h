#pragma once

#include "dataview/core/row_buffer.h"
#include "dataview/core/view_definition.h"
#include "db/transaction.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace pelx {

// A key that the database gave an inserted row (0-based row).
struct AssignedKey {
    int row = 0;
    QVariant key;
};

// What the database holds in a column of a row written where the row shows
// another value: a table's default, a column not written back (0-based).
struct HeldValue {
    int row = 0;
    int column = 0;
    QVariant value;
};

// Writes the pending rows of a data view to its update table: first every row is
// checked as the database would (its key given, GBK width of text), then
// deletions, changes and insertions are sent, each by key with bound parameters,
// only the columns written back. A change or deletion also finds its row by the
// values as retrieved (every column it writes; a deleted row's every column), so
// that it never writes over what another user saved meanwhile: a statement that
// finds no row fails the write. A refusal names the row where it can. The buffer
// itself is left alone: the caller applies the result only when everything went
// through, so a failed save keeps every pending row.
// Where the transaction has a history account, each row written is recorded in
// the change history in the same transaction, under the window named.
class StoreWriter {
public:
    StoreWriter(Transaction& transaction, const ViewDef& view, const RowBuffer& rows,
                QString window = {});

    Result write();
    const QList<AssignedKey>& assignedKeys() const { return assignedKeys_; }
    const QList<HeldValue>& held() const { return held_; }

private:
    QList<int> writtenColumns(int row) const;
    Result validate() const;
    static Result validateText(int row, const ColumnDef& column, const QVariant& value);
    Result deleteRows();
    Result updateRows();
    Result insertRows();
    Result recordWritten();
    // One INSERT of `rows`, which all write the same columns.
    Result insertBatch(const QList<int>& rows);
    const QString& insertSql(const QList<int>& columns, qsizetype rows);
    Result locateDuplicate(const QList<int>& rows, const Failure& refused);
    // `done`, with the row's key named when the database found it already there.
    Result named(int row, const Result& done) const;
    void holdUnwritten(int row);
    // Reads back what the database gave the inserted row beyond what it was sent.
    Result readBack(int row);
    Expected<QVariant> readAssignedKey();
    Result readUnwritten(int row, const QVariant& key);
    Result execute(const QString& sql, const QList<Param>& params, bool mustTouchRow,
                   const QString& untouched);
    Param param(int column, const QVariant& value) const;
    ComparedColumn compared(int column) const;

    Transaction& transaction_;
    const ViewDef& view_;
    const RowBuffer& rows_;
    QString window_;
    int key_ = -1;
    QList<QList<int>> written_;  // per row, as writtenColumns(row); empty when unmodified
    QList<int> stored_;          // the columns read from the table, in order
    QList<AssignedKey> assignedKeys_;
    QList<HeldValue> held_;
    struct InsertText {
        QList<int> columns;
        qsizetype rows = 0;
        QString sql;
    } insert_;  // the last batch's INSERT
};

}  // namespace pelx
