/*
 * Sums 本月折旧 along one asset's schedule, or over several assets by way of per-month totals.
 */
#include "depreciation/schedule_totals.h"

namespace pelx {

double periodDepreciation(const std::vector<ScheduleMonth>& schedule) {
    double sum = 0.0;
    for (const ScheduleMonth& month : schedule) sum += month.figures.by.value_or(0.0);
    return sum;
}

void ScheduleTotals::add(const std::optional<double>& originalValue,
                         const std::vector<ScheduleMonth>& schedule) {
    // Months pair by position, not by date, so every schedule must start in the same month;
    // surplus months are dropped.
    for (size_t i = 0; i < schedule.size() && i < months_.size(); ++i)
        months_[i].add(originalValue, schedule[i].figures);
}

double ScheduleTotals::depreciation() const {
    double sum = 0.0;
    for (const DepreciationTotals& month : months_) sum += month.by;
    return sum;
}

}  // namespace pelx
