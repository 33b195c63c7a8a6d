#pragma once

#include <QDate>

#include <vector>

namespace pelx {

// A value axis an accountant reads: its ends and ticks on multiples of a step
// of 1, 2 or 5 times a power of ten, covering low to high.
struct ValueScale {
    double low = 0.0;
    double high = 1.0;
    double step = 1.0;
    int ticks = 2;     // low and high included
    int decimals = 0;  // places the step needs, none for whole amounts
};
ValueScale valueScale(double low, double high, int mostTicks);

// The months from first to last that a time axis labels: the first of a month
// on a step of 1, 2, 3 or 6 months or of 1, 2, 5, 10 … years, at most
// mostTicks of them.
struct MonthTicks {
    std::vector<QDate> months;
    int stepMonths = 1;
};
MonthTicks monthTicks(const QDate& first, const QDate& last, int mostTicks);

}  // namespace pelx
