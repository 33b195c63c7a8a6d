#include "dataview/widgets/grid_model.h"

#include "dataview/core/data_store.h"
#include "dataview/widgets/row_selection.h"
#include "dataview/widgets/view_style.h"

#include <QGuiApplication>
#include <QPalette>

namespace pelx {

GridModel::GridModel(const DataStore& store, const RowSelection* selection, QObject* parent)
    : QAbstractTableModel(parent), store_(store), selection_(selection) {
    connect(&store, &DataStore::reset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&store, &DataStore::rowInserted, this, [this](int row) {
        beginInsertRows({}, row - 1, row - 1);
        endInsertRows();
    });
    connect(&store, &DataStore::rowRemoved, this, [this](int row) {
        beginRemoveRows({}, row - 1, row - 1);
        endRemoveRows();
    });
    connect(&store, &DataStore::itemSet, this, [this](int row, int column) {
        const QModelIndex at = index(row - 1, column - 1);
        emit dataChanged(at, at);
    });
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : store_.rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : store_.columnCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return store_.displayText(row, column);
        case Qt::TextAlignmentRole:
            return int(fieldAlignment(store_.definition().columns.at(index.column()).alignment));
        case Qt::FontRole:
            return viewFont();
        case Qt::BackgroundRole:
        case Qt::ForegroundRole:
            return highlight(row, role);
        default:
            return {};
    }
}

QVariant GridModel::highlight(int row, int role) const {
    if (!selection_ || !selection_->contains(row)) return {};
    const QPalette palette = QGuiApplication::palette();
    return role == Qt::BackgroundRole ? palette.brush(QPalette::Highlight)
                                      : palette.brush(QPalette::HighlightedText);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= store_.columnCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return store_.definition().columns.at(section).label;
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::FontRole:
            return viewFont();
        default:
            return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void GridModel::highlightChanged(int row) {
    if (rowCount() == 0 || columnCount() == 0) return;
    const int first = row > 0 ? row - 1 : 0;
    const int last = row > 0 ? row - 1 : rowCount() - 1;
    emit dataChanged(index(first, 0), index(last, columnCount() - 1),
                     {Qt::BackgroundRole, Qt::ForegroundRole});
}

void GridModel::columnTextsChanged(int column) {
    if (rowCount() == 0) return;
    emit dataChanged(index(0, column - 1), index(rowCount() - 1, column - 1),
                     {Qt::DisplayRole, Qt::AccessibleTextRole});
}

}  // namespace pelx
