#include "depreciation/schedule.h"

#include <cmath>

namespace pelx {

namespace {

// The months after the month of use up to and including the month with that yf:
// yf = -1 is the month of use itself.
QDate monthWithYf(const QDate& start, qint64 yf) {
    return monthOf(start).addMonths(int(yf + 1));
}

}  // namespace

QDate monthOf(const QDate& date) {
    return date.isValid() ? QDate(date.year(), date.month(), 1) : QDate();
}

int monthsFromTo(const QDate& from, const QDate& to) {
    if (!from.isValid() || !to.isValid()) return 0;
    const int months = (to.year() - from.year()) * 12 + to.month() - from.month() + 1;
    return months > 0 ? months : 0;
}

std::vector<ScheduleMonth> depreciationSchedule(const DepreciationInputs& asset, const QDate& from,
                                                const QDate& to) {
    std::vector<ScheduleMonth> schedule;
    const int months = monthsFromTo(from, to);
    schedule.reserve(size_t(months));
    const QDate first = monthOf(from);
    for (int i = 0; i < months; ++i) {
        const QDate month = first.addMonths(i);
        schedule.push_back({month, depreciationFigures(asset, month)});
    }
    return schedule;
}

std::optional<QDate> lastDepreciationMonth(const DepreciationInputs& asset) {
    if (!asset.startDate.isValid() || !asset.usefulLife || *asset.usefulLife <= 0) return {};
    const QDate month = monthWithYf(asset.startDate, qint64(*asset.usefulLife) * 12);
    if (!depreciationFigures(asset, month).by) return {};
    return month;
}

std::optional<QDate> fullyDepreciatedMonth(const DepreciationInputs& asset) {
    const std::optional<QDate> last = lastDepreciationMonth(asset);
    if (!last || !asset.originalValue || !asset.rate) return {};
    const double value = *asset.originalValue;
    const double monthly = (1.0 - *asset.rate) / double(*asset.usefulLife) / 12.0 * value;
    if (!(value > 0.0) || !(monthly > 0.0) || !std::isfinite(monthly)) return {};

    // Past the last charge jz = 原值 - lj, which is 0 from the first yf whose
    // monthly amount × yf reaches 原值; the estimate is checked against the
    // figures themselves, whose rounding decides.
    const qint64 lastYf = qint64(*asset.usefulLife) * 12;
    const double estimate = std::ceil(value / monthly);
    if (estimate > 1e7) return {};  // far beyond any calendar
    qint64 yf = std::max(lastYf + 1, qint64(estimate));
    const auto zeroAt = [&](qint64 months) {
        const std::optional<double> jz =
            depreciationFigures(asset, monthWithYf(asset.startDate, months)).jz;
        return jz && *jz == 0.0;
    };
    while (yf > lastYf + 1 && zeroAt(yf - 1)) --yf;
    for (int tries = 0; !zeroAt(yf); ++yf)
        if (++tries > 2) return {};
    return monthWithYf(asset.startDate, yf);
}

std::vector<ScheduleMonth> usefulLifeSchedule(const DepreciationInputs& asset) {
    const std::optional<QDate> last = lastDepreciationMonth(asset);
    if (!last) return {};
    return depreciationSchedule(asset, asset.startDate, *last);
}

}  // namespace pelx
