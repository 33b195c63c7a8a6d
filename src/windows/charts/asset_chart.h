#pragma once

#include "depreciation/schedule.h"
#include "windows/charts/chart_source.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace pelx {

class DataStore;
class DataViewControl;

// The stored data of the store's row that the depreciation figures are made from.
DepreciationInputs depreciationInputs(const DataStore& store, int row);

// An asset a chart is of, and the month marked in it.
struct ChartedAsset {
    QString code;  // 固定资产编号
    QString name;  // 固定资产名称
    DepreciationInputs inputs;
    QDate month;
};

// The asset of the current row of the statistics (dw_pelxtj), the month of its
// figures (its retrieval's date) marked; none without a current row shown.
std::optional<ChartedAsset> statisticsAsset(const DataViewControl& statistics);

// The chart of the asset a window has chosen: its book value at each month's
// end and each month's depreciation over its useful life, as its depreciation
// schedule has them, with a month marked and its figures stated. Without an
// asset it shows none.
class AssetChart : public ChartSource {
public:
    using Chosen = std::function<std::optional<ChartedAsset>()>;
    explicit AssetChart(Chosen chosen) : chosen_(std::move(chosen)) {}

    QString title() const override;
    QString caption() const override;
    QString description() const override;
    std::unique_ptr<QChart> chart() const override;

private:
    Chosen chosen_;
};

}  // namespace pelx
