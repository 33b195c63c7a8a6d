#pragma once

#include <QAbstractTableModel>

namespace pelx {

class DataStore;
class RowSelection;

// The rows of a data store as a table for Qt's views: one model column per view
// column in definition order (the view hides the invisible ones), the texts read
// from the store when asked, nothing held per row. Also serves the open list of
// a drop-down field.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(const DataStore& store, const RowSelection* selection, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The highlight of a row (0: of every row) was set or cleared.
    void highlightChanged(int row);
    // Texts of a column changed without a change of its items (its list was read).
    void columnTextsChanged(int column);

private:
    QVariant highlight(int row, int role) const;

    const DataStore& store_;
    const RowSelection* selection_;
};

}  // namespace pelx
