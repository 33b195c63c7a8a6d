#pragma once

#include "depreciation/schedule.h"
#include "depreciation/totals.h"

#include <vector>

namespace pelx {

// The sum of 本月折旧 over the months of a schedule that show a value: what the
// asset depreciates in the period.
double periodDepreciation(const std::vector<ScheduleMonth>& schedule);

// The totals of several assets' schedules over the same months, month by month:
// for each month the "合计：" line the statistics show for a date in it.
class ScheduleTotals {
public:
    explicit ScheduleTotals(int months) : months_(size_t(months > 0 ? months : 0)) {}

    // Adds one asset's schedule (of the same months) and its 原值.
    void add(const std::optional<double>& originalValue,
             const std::vector<ScheduleMonth>& schedule);

    const std::vector<DepreciationTotals>& months() const { return months_; }
    // 本月折旧 over every asset and month.
    double depreciation() const;

private:
    std::vector<DepreciationTotals> months_;
};

}  // namespace pelx
