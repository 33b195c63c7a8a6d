/*
 * Turns what a store writer wrote into entries for the change history. The builder goes over the
 * deleted rows, then the modified ones, then the new ones, so the list comes out as deletions,
 * changes, additions. It only reads the row buffer and the writer's lists. It needs the row
 * statuses as they were at the write: a row no longer marked modified or new yields no entry.
 */
#include "dataview/core/written_changes.h"

#include "dataview/core/item_text.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Either mark is enough, so a password that is not stored as a hash is masked too.
bool isSecret(const ColumnDef& column) {
    return column.storedAsHash || column.edit == EditStyle::Password;
}

// An invalid value becomes JSON null and not an empty text, which keeps the two apart in the
// history.
QJsonValue text(const ColumnDef& column, const QVariant& value) {
    if (!value.isValid()) return QJsonValue::Null;
    return generalText(column.type, value);
}

class ChangeBuilder {
public:
    // The view's key must be one of its columns: key_ is used as an index unchecked from here on.
    explicit ChangeBuilder(const WrittenRows& w)
        : w_(w), view_(w.view), key_(w.view.columnIndex(w.view.key)) {}

    QList<RowChange> build() {
        for (int d = 0; d < w_.rows.deletedSize(); ++d) changes_ << deleted(d);
        for (int row = 0; row < w_.rows.size(); ++row) {
            const RowStatus status = w_.rows.status(row);
            // value() gives an empty list for a row past the end, so only rows with written
            // columns reach changed(), which can then use at().
            if (status == RowStatus::DataModified && !w_.written.value(row).isEmpty())
                changes_ << changed(row);
        }
        for (int row = 0; row < w_.rows.size(); ++row) {
            const RowStatus status = w_.rows.status(row);
            if (status == RowStatus::New || status == RowStatus::NewModified)
                changes_ << added(row);
        }
        return changes_;
    }

private:
    RowChange entry(ChangeKind kind, const QVariant& key) const {
        return RowChange{
            view_.updateTable, generalText(view_.columns.at(key_).type, key), kind, {}};
    }

    RowChange deleted(int d) const {
        RowChange change = entry(ChangeKind::Deleted, w_.rows.deletedOriginal(d, key_));
        for (int c = 0; c < view_.columns.size(); ++c) {
            const ColumnDef& column = view_.columns.at(c);
            if (column.computed) continue;
            const QVariant value = w_.rows.deletedOriginal(d, c);
            // A secret without a value is listed as null like other columns.
            if (isSecret(column) && value.isValid())
                change.columns << passwordChange(column.name);
            else
                change.columns << ColumnChange{column.name, text(column, value)};
        }
        return change;
    }

    // The key is the current one: a row whose key went from 5 to 7 is filed under 7.
    RowChange changed(int row) const {
        RowChange change = entry(ChangeKind::Changed, w_.rows.value(row, key_));
        for (int c : w_.written.at(row)) {
            const ColumnDef& column = view_.columns.at(c);
            if (isSecret(column))
                change.columns << passwordChange(column.name);
            else
                change.columns << ColumnChange{column.name, text(column, w_.rows.original(row, c)),
                                               text(column, w_.rows.value(row, c))};
        }
        return change;
    }

    RowChange added(int row) const {
        // Works on a copy. Assigned keys are laid over it last, so they win where a held value
        // names the key column too.
        QVariantList values = w_.rows.values(row);
        for (const HeldValue& held : w_.held)
            if (held.row == row) values[held.column] = held.value;
        for (const AssignedKey& assigned : w_.assignedKeys)
            if (assigned.row == row) values[key_] = assigned.key;
        RowChange change = entry(ChangeKind::Added, values.at(key_));
        for (int c = 0; c < view_.columns.size(); ++c) {
            const ColumnDef& column = view_.columns.at(c);
            if (column.computed || !values.at(c).isValid()) continue;
            // An added row has no value before, hence Undefined; null stands for an item that was
            // empty.
            if (isSecret(column))
                change.columns << passwordChange(column.name);
            else
                change.columns << ColumnChange{column.name, QJsonValue::Undefined,
                                               text(column, values.at(c))};
        }
        return change;
    }

    // References to the caller's data: the builder lives only within the one expression in
    // writtenChanges().
    const WrittenRows& w_;
    const ViewDef& view_;
    const int key_;
    QList<RowChange> changes_;
};

}  // namespace

QList<RowChange> writtenChanges(const WrittenRows& written) {
    return ChangeBuilder(written).build();
}

}  // namespace pelx
