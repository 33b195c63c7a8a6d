#include "dataview/widgets/grid_model.h"

#include "dataview/core/data_store.h"
#include "dataview/core/report_data.h"
#include "dataview/widgets/row_selection.h"
#include "dataview/widgets/view_style.h"

#include <QGuiApplication>
#include <QPalette>

namespace pelx {

GridModel::GridModel(const DataStore& store, const RowSelection* selection, QObject* parent)
    : QAbstractTableModel(parent), store_(store), selection_(selection) {
    connect(&store, &DataStore::reset, this, [this] {
        beginResetModel();
        texts_.clear();
        endResetModel();
    });
    connect(&store, &DataStore::rowInserted, this, [this](int row) {
        beginInsertRows({}, row - 1, row - 1);
        texts_.clear();
        endInsertRows();
    });
    connect(&store, &DataStore::rowRemoved, this, [this](int row) {
        beginRemoveRows({}, row - 1, row - 1);
        texts_.clear();
        endRemoveRows();
    });
    connect(&store, &DataStore::itemSet, this, [this](int row, int column) {
        texts_.remove(row - 1);
        const QModelIndex at = index(row - 1, column - 1);
        emit dataChanged(at, at);
    });
    if (store.definition().bands.summary.height > 0) {
        report_ = new ReportData(store, this);
        connect(report_, &ReportData::changed, this, &GridModel::summaryChanged);
    }
}

int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return store_.rowCount() + (report_ ? 1 : 0);
}

int GridModel::summaryRow() const {
    return report_ ? store_.rowCount() : -1;
}

void GridModel::summaryChanged() {
    summaryTexts_.clear();
    const int row = summaryRow();
    if (columnCount() > 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// The row's texts are formatted together the first time one of them is shown.
QString GridModel::cellText(int row, int column) const {
    if (row == summaryRow()) return summaryText(column);
    if (QStringList* texts = texts_.object(row)) return texts->at(column);
    auto* texts = new QStringList;
    for (int c = 1; c <= store_.columnCount(); ++c) texts->append(store_.displayText(row + 1, c));
    const QString text = texts->at(column);
    texts_.insert(row, texts);
    return text;
}

// The summary items under the column, each as the band shows it.
QString GridModel::summaryText(int column) const {
    if (summaryTexts_.isEmpty()) {
        const ReportLine line{BandKind::Summary, 0, -1};
        for (const ColumnDef& def : store_.definition().columns) {
            QStringList under;
            for (const BandItem& item : store_.definition().bands.summary.items)
                if (item.column == def.name) under << report_->itemText(item, line);
            summaryTexts_ << under.join(u' ');
        }
    }
    return summaryTexts_.value(column);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : store_.columnCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return cellText(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return int(fieldAlignment(alignmentAt(index)));
        case Qt::FontRole:
            return font_;
        case Qt::BackgroundRole:
        case Qt::ForegroundRole:
            return highlight(row, role);
        default:
            return {};
    }
}

// A summary item has its own alignment; an empty summary cell its column's.
Alignment GridModel::alignmentAt(const QModelIndex& index) const {
    const ColumnDef& column = store_.definition().columns.at(index.column());
    if (index.row() == summaryRow())
        for (const BandItem& item : store_.definition().bands.summary.items)
            if (item.column == column.name) return item.alignment;
    return column.alignment;
}

QVariant GridModel::highlight(int row, int role) const {
    const QPalette palette = QGuiApplication::palette();
    // The totals line is no row one can select, yet it reads like the others.
    if (row - 1 == summaryRow())
        return role == Qt::ForegroundRole ? palette.brush(QPalette::Active, QPalette::Text)
                                          : QVariant();
    if (!selection_ || !selection_->contains(row)) return {};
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
            return font_;
        default:
            return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() == summaryRow()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridModel::highlightChanged(int row) {
    if (rowCount() == 0 || columnCount() == 0) return;
    const int first = row > 0 ? row - 1 : 0;
    const int last = row > 0 ? row - 1 : rowCount() - 1;
    emit dataChanged(index(first, 0), index(last, columnCount() - 1),
                     {Qt::BackgroundRole, Qt::ForegroundRole});
}

void GridModel::columnTextsChanged(int column) {
    texts_.clear();
    if (rowCount() == 0) return;
    emit dataChanged(index(0, column - 1), index(rowCount() - 1, column - 1),
                     {Qt::DisplayRole, Qt::AccessibleTextRole});
}

}  // namespace pelx
