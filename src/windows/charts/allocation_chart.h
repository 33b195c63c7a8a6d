#pragma once

#include "windows/charts/chart_source.h"

#include <QList>

namespace pelx {

class DataStore;
class DataViewControl;
class ShownRows;

// One expense category of the allocation table and its part of this month's
// depreciation: its subtotal of 本月折旧.
struct CategoryShare {
    QString category;
    double amount = 0.0;
};

// The allocation table's categories as it shows them, sorted and filtered,
// with their subtotals over the rows shown.
QList<CategoryShare> categoryShares(const DataStore& allocation, const ShownRows& shown);

// The chart of the allocation table: each expense category's share of this
// month's depreciation (the table's total of 本月折旧, over the rows shown), as
// a pie. A category whose subtotal is not above 0 has no slice; the description
// names it all the same.
class AllocationChart : public ChartSource {
public:
    explicit AllocationChart(const DataViewControl& allocation) : allocation_(allocation) {}

    QString title() const override;
    QString caption() const override;
    QString description() const override;
    std::unique_ptr<QChart> chart() const override;

private:
    QList<CategoryShare> shares() const;

    const DataViewControl& allocation_;
};

}  // namespace pelx
