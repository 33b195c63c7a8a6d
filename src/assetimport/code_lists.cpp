/*
 * Reads the drop-down lists a card refers to, one query per list view, and answers whether a value
 * is among them. read() is the entry point: it fills the list order and the value sets together,
 * and listOf() and holds() then work on that snapshot without the database.
 */
#include "assetimport/code_lists.h"

#include "dataview/core/retrieval.h"
#include "db/transaction.h"
#include "model/view_catalog.h"

namespace pelx {

const ViewDef* CodeLists::listOf(const ColumnDef& column) const {
    if (column.edit != EditStyle::DropDownView) return nullptr;
    for (const ViewDef* view : views_)
        if (view->name == column.dropDown.view) return view;
    return nullptr;
}

bool CodeLists::holds(const ViewDef& list, const QString& value) const {
    return values_.value(list.name).contains(value);
}

Expected<CodeLists> CodeLists::read(Transaction& transaction, const ViewDef& card) {
    CodeLists lists;
    for (const ColumnDef& column : card.columns) {
        if (column.edit != EditStyle::DropDownView || lists.values_.contains(column.dropDown.view))
            continue;
        const ViewDef* view = findView(column.dropDown.view);
        if (!view) continue;
        const Expected<QList<Row>> rows = transaction.query(
            retrievalSql(*view, transaction.dialect()), {}, retrievedTypes(*view));
        if (!rows) return rows.failure();
        const int at = view->columnIndex(column.dropDown.dataColumn);
        // The entry is made even when the query returns no rows, so an empty table counts as read
        // and is not queried again for the next column.
        QSet<QString>& values = lists.values_[view->name];
        for (const Row& row : *rows) values.insert(row.at(at).toString());
        lists.views_ << view;
    }
    return lists;
}

QString codeTableName(const ViewDef& list) {
    return list.updateTable.isEmpty() ? list.table : list.updateTable;
}

}  // namespace pelx
