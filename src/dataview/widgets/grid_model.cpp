/*
 * Presents the shown rows of the store to Qt's views, translating between 0-based model indexes
 * and the store's 1-based rows and columns. Signals from ShownRows and DataStore become model
 * signals, and on the way they drop the cached texts they make stale. Texts are formatted on
 * demand in cellText(), a row at a time. When the definition has a summary band, a ReportData
 * supplies one further row at the end, with a cache of its own.
 */
#include "dataview/widgets/grid_model.h"

#include "dataview/core/data_store.h"
#include "dataview/core/report_data.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/row_selection.h"
#include "dataview/widgets/view_style.h"

#include <QGuiApplication>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace pelx {

GridModel::GridModel(const DataStore& store, const ShownRows& shown, const RowSelection* selection,
                     QObject* parent)
    : QAbstractTableModel(parent), store_(store), shown_(shown), selection_(selection) {
    // The cache is keyed by the position shown, not by the store's row. A row that comes or goes
    // shifts the keys behind it, so these three handlers empty the cache within the begin and end
    // calls.
    connect(&shown, &ShownRows::reset, this, [this] {
        beginResetModel();
        texts_.clear();
        endResetModel();
    });
    connect(&shown, &ShownRows::rowInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        texts_.clear();
        endInsertRows();
    });
    connect(&shown, &ShownRows::rowRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        texts_.clear();
        endRemoveRows();
    });
    connect(&store, &DataStore::itemSet, this, [this](int row, int column) {
        const int at = int(shown_.shownAt(row));
        // The filter hides this row, so there is no cell to refresh.
        if (at < 0) return;
        // The entry holds the texts of the whole row, so the next cell asked for formats the row
        // again.
        texts_.remove(at);
        emit dataChanged(index(at, column - 1), index(at, column - 1));
    });
    if (store.definition().bands.summary.height > 0) {
        report_ = new ReportData(store, this);
        report_->followShownRows(shown);
        connect(report_, &ReportData::changed, this, &GridModel::summaryChanged);
    }
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows; Qt asks with a valid parent when it looks for a tree.
    if (parent.isValid()) return 0;
    return int(shown_.count()) + (report_ ? 1 : 0);
}

int GridModel::summaryRow() const {
    // No model row is -1, so comparisons with summaryRow() fail by themselves in a view without
    // the band.
    return report_ ? int(shown_.count()) : -1;
}

void GridModel::summaryChanged() {
    // An empty list marks the texts as not yet made; summaryText() rebuilds them when they are
    // next asked for.
    summaryTexts_.clear();
    const int row = summaryRow();
    if (columnCount() > 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// The row's texts are formatted together the first time one of them is shown.
QString GridModel::cellText(int row, int column) const {
    if (row == summaryRow()) return summaryText(column);
    if (QStringList* texts = texts_.object(row)) return texts->at(column);
    auto* texts = new QStringList;
    const int storeRow = shown_.storeRow(row);
    // Store columns count from 1, list entries from 0: column 3 of the store is entry 2.
    for (int c = 1; c <= store_.columnCount(); ++c) texts->append(store_.displayText(storeRow, c));
    // Copied before the insert, which hands the list over to the cache; from then on the cache
    // decides when it is deleted.
    const QString text = texts->at(column);
    texts_.insert(row, texts);
    return text;
}

// The summary items under the column, each as the band shows it.
QString GridModel::summaryText(int column) const {
    if (summaryTexts_.isEmpty()) {
        // One entry is made per column, an empty one where no item matches, so the list can be
        // indexed by model column. Two items reading 12 and 30 under one column give "12 30".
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
            return highlight(index.row(), role);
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
    if (row == summaryRow())
        return role == Qt::ForegroundRole ? palette.brush(QPalette::Active, QPalette::Text)
                                          : QVariant();
    // Without a selection object no row is highlighted. The selection is asked by store row, so a
    // highlight stays with its row through sorting and filtering.
    if (!selection_ || !selection_->contains(shown_.storeRow(row))) return {};
    return role == Qt::BackgroundRole ? palette.brush(QPalette::Highlight)
                                      : palette.brush(QPalette::HighlightedText);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= store_.columnCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return store_.definition().columns.at(section).label;
        case Qt::AccessibleDescriptionRole:
            return sortState(section);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::FontRole:
            return font_;
        default:
            return {};
    }
}

// What a screen reader says of the label of the column the rows are sorted on.
QString GridModel::sortState(int section) const {
    // The sort column counts from 1, the section from 0.
    if (shown_.sortColumn() != section + 1) return QString();
    return shown_.ascending() ? u"升序排列"_s : u"降序排列"_s;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    // Without flags the totals line counts as disabled, which is why highlight() gives its text
    // the active colour outright.
    if (!index.isValid() || index.row() == summaryRow()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridModel::highlightChanged(int row) {
    if (rowCount() == 0 || columnCount() == 0) return;
    // Row 0 stands for the whole table. For a single row the filter may give a negative position,
    // and then there is nothing to repaint.
    const int first = row > 0 ? int(shown_.shownAt(row)) : 0;
    const int last = row > 0 ? first : rowCount() - 1;
    if (first < 0) return;
    // The roles matter: GridWidget copies the highlight into Qt's selection when BackgroundRole is
    // among them.
    emit dataChanged(index(first, 0), index(last, columnCount() - 1),
                     {Qt::BackgroundRole, Qt::ForegroundRole});
}

void GridModel::columnTextsChanged(int column) {
    // Rows are cached whole, so a change in one column's texts makes every entry stale.
    texts_.clear();
    if (rowCount() == 0) return;
    emit dataChanged(index(0, column - 1), index(rowCount() - 1, column - 1),
                     {Qt::DisplayRole, Qt::AccessibleTextRole});
}

}  // namespace pelx
