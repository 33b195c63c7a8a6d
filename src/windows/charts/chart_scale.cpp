/*
 * Chooses round steps for the value axis and the time axis. Both functions try steps from fine to
 * coarse and stop at the first that keeps within the ticks allowed.
 */
#include "windows/charts/chart_scale.h"

#include <QtMath>

#include <array>

namespace pelx {
namespace {

// The small tolerance absorbs rounding in the division: 0.3 / 0.1 comes out just under 3 and would
// otherwise floor to 2.
int intervalsOf(double low, double high, double step) {
    return int(std::ceil(high / step - 1e-9) - std::floor(low / step + 1e-9));
}

int monthIndex(const QDate& month) {
    return month.year() * 12 + month.month() - 1;
}

QDate monthAt(int index) {
    return QDate(index / 12, index % 12 + 1, 1);
}

}  // namespace

ValueScale valueScale(double low, double high, int mostTicks) {
    if (high <= low) high = low + 1.0;
    const int mostIntervals = qMax(1, mostTicks - 1);
    double power = std::pow(10.0, std::floor(std::log10((high - low) / mostIntervals)));
    double step = power;
    // Steps go 1, 2, 5, 10, 20 and so on times the starting power. For 0 to 99.75 and 6 ticks, 10
    // needs 10 intervals and 20 needs 5, so 20 is taken.
    for (int multiple = 0; intervalsOf(low, high, step) > mostIntervals; ++multiple) {
        static constexpr std::array<double, 3> kMultiples{2.0, 5.0, 10.0};
        step = power * kMultiples[multiple % 3];
        if (multiple % 3 == 2) power *= 10.0;
    }
    ValueScale scale;
    scale.step = step;
    // + 0.0: no "-0" on an axis ending at zero
    scale.low = std::floor(low / step + 1e-9) * step + 0.0;
    scale.high = std::ceil(high / step - 1e-9) * step + 0.0;
    scale.ticks = intervalsOf(low, high, step) + 1;
    // A step of 0.5 needs 1 place, a step of 20 none.
    scale.decimals = qMax(0, int(-std::floor(std::log10(step) + 1e-9)));
    return scale;
}

MonthTicks monthTicks(const QDate& first, const QDate& last, int mostTicks) {
    static constexpr std::array<int, 11> kSteps{1, 2, 3, 6, 12, 24, 60, 120, 240, 600, 1200};
    // A first date after the 1st starts at the next month, since its own 1st lies before the
    // range.
    const int from = monthIndex(first) + (first.day() > 1 ? 1 : 0);
    const int to = monthIndex(last);
    MonthTicks ticks;
    for (const int step : kSteps) {
        ticks.stepMonths = step;
        ticks.months.clear();
        // Rounds up to a multiple of the step, so that ticks fall on calendar boundaries: from
        // 2025-03 in steps of 12 the first is 2026-01.
        for (int index = (from + step - 1) / step * step; index <= to; index += step)
            ticks.months.push_back(monthAt(index));
        if (int(ticks.months.size()) <= mostTicks) break;
    }
    return ticks;
}

}  // namespace pelx
