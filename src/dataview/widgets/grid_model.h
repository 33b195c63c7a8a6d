#pragma once

#include "dataview/core/view_definition.h"
#include "dataview/widgets/view_style.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QFont>
#include <QStringList>

namespace pelx {

class DataStore;
class ReportData;
class RowSelection;
class ShownRows;

// The rows of a data store as a table for Qt's views, in the order and through
// the filter of `shown`: one model column per view column in definition order
// (the view hides the invisible ones), the texts read
// from the store when asked and kept for the rows shown last, so that a repaint
// formats no cell twice. A view with a summary band has one more row, its
// totals line, which cannot be made current. Also serves the open list of a
// drop-down field.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(const DataStore& store, const ShownRows& shown, const RowSelection* selection,
              QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The highlight of a store row (0: of every row) was set or cleared.
    void highlightChanged(int row);
    // Texts of a column changed without a change of its items (its list was read).
    void columnTextsChanged(int column);
    // The row of the summary band, -1 when the view has none (0-based).
    int summaryRow() const;

private:
    QVariant highlight(int row, int role) const;
    QString cellText(int row, int column) const;
    Alignment alignmentAt(const QModelIndex& index) const;
    QString summaryText(int column) const;
    QString sortState(int section) const;
    void summaryChanged();

    static constexpr int kShownRows = 4096;  // rows whose texts are kept

    const DataStore& store_;
    const ShownRows& shown_;
    const RowSelection* selection_;
    ReportData* report_ = nullptr;
    mutable QCache<int, QStringList> texts_{kShownRows};
    mutable QStringList summaryTexts_;
    const QFont font_ = viewFont();  // asked for by every cell painted
};

}  // namespace pelx
