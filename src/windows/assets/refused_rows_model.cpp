/*
 * Presents its own copy of a plan's refused rows as a read-only table. setRows() swaps the whole
 * list inside a model reset, so attached views drop their old indexes and read everything again.
 */
#include "windows/assets/refused_rows_model.h"

using namespace Qt::StringLiterals;

namespace pelx {

void RefusedRowsModel::setRows(const QList<RefusedRow>& rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int RefusedRowsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int RefusedRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant RefusedRowsModel::data(const QModelIndex& index, int role) const {
    // Assistive technology gets the same text as the screen.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const RefusedRow& row = rows_.at(index.row());
    switch (index.column()) {
        case 0:
            return row.line;
        case 1:
            return row.key;
        default:
            return row.reason;
    }
}

QVariant RefusedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    static const QStringList labels = {u"行号"_s, u"固定资产编号"_s, u"拒绝原因"_s};
    // value() gives an empty string for a section beyond the labels.
    return labels.value(section);
}

}  // namespace pelx
