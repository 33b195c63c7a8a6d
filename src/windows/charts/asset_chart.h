#pragma once

#include "depreciation/schedule.h"
#include "windows/charts/chart_source.h"

#include <vector>

namespace pelx {

class DataStore;
class DataViewControl;

// The stored data of the store's row that the depreciation figures are made from.
DepreciationInputs depreciationInputs(const DataStore& store, int row);

// The chart of the asset in the current row of a view over 固定资产 with the
// depreciation figures (dw_pelxtj): its book value at each month's end and each
// month's depreciation over its useful life, as its depreciation schedule has
// them, with the month of the view's figures (its retrieval's date) marked.
// Without a current row shown (none, or hidden by a filter) it shows no asset.
class AssetChart : public ChartSource {
public:
    explicit AssetChart(const DataViewControl& control) : control_(control) {}

    // The store's row of the asset shown, 0 for none.
    int assetRow() const;

    QString title() const override;
    QString caption() const override;
    QString description() const override;
    std::unique_ptr<QChart> chart() const override;

private:
    QDate thisMonth() const;

    const DataViewControl& control_;
};

}  // namespace pelx
