#pragma once

#include "assetimport/import_plan.h"

#include <QAbstractTableModel>

namespace pelx {

// The refused rows of an import plan as a table: line, asset number, reason.
class RefusedRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<RefusedRow>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<RefusedRow> rows_;
};

}  // namespace pelx
