/*
 * Matches the header texts of a sheet with the columns of a card, by label or by name, so that
 * each file column gets a card column index or -1.
 */
#include "assetimport/column_mapping.h"

#include "dataview/core/field_name.h"

namespace pelx {

QList<int> importableColumns(const ViewDef& card) {
    QList<int> columns;
    for (int c = 0; c < card.columns.size(); ++c)
        if (card.columns.at(c).updatable && !card.columns.at(c).computed) columns << c;
    return columns;
}

int columnForHeader(const ViewDef& card, const QString& header) {
    // Trimming again after each colon handles a space before it: “名称 ：” becomes “名称”.
    QString text = header.trimmed();
    while (text.endsWith(u':') || text.endsWith(u'：')) text = text.chopped(1).trimmed();
    if (text.isEmpty()) return -1;
    for (int c : importableColumns(card)) {
        const ColumnDef& column = card.columns.at(c);
        if (text == column.name || text == fieldName(column)) return c;
    }
    return -1;
}

QList<int> mapHeader(const ViewDef& card, const SheetRow& header) {
    QList<int> mapping;
    for (const Cell& cell : header.cells) {
        const int column = columnForHeader(card, cell.text);
        // A second header for a taken column gets -1, so two cells do not compete for one value.
        mapping << (mapping.contains(column) ? -1 : column);
    }
    return mapping;
}

}  // namespace pelx
