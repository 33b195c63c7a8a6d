#pragma once

#include "windows/charts/chart_source.h"

#include <QList>

namespace pelx {

class DataStore;

// One expense category of the allocation table and its part of this month's
// depreciation: its subtotal of 本月折旧.
struct CategoryShare {
    QString category;
    double amount = 0.0;
};

// The allocation table's categories in its order, with their subtotals.
QList<CategoryShare> categoryShares(const DataStore& allocation);

// The chart of the allocation table: each expense category's share of this
// month's depreciation (the table's total of 本月折旧), as a pie. A category
// whose subtotal is not above 0 has no slice; the description names it all the same.
class AllocationChart : public ChartSource {
public:
    explicit AllocationChart(const DataStore& allocation) : allocation_(allocation) {}

    QString title() const override;
    QString caption() const override;
    QString description() const override;
    std::unique_ptr<QChart> chart() const override;

private:
    const DataStore& allocation_;
};

}  // namespace pelx
