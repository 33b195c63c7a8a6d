/*
 * Times competing sides in interleaved rounds and reduces each side's times to a median, so a
 * single slow run weighs little.
 */
#include "measure.h"

#include <algorithm>

namespace bench {
namespace {

// Needs at least one value. Five values give the one at index 2, four the mean of indexes 1 and 2.
double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

std::optional<QList<double>> timeSides(const QList<Work>& sides, int runs, QString& error) {
    const qsizetype n = sides.size();
    QList<QList<double>> ms(n);
    for (int run = -1; run < runs; ++run) {
        for (qsizetype i = 0; i < n; ++i) {
            // With three sides, run 1 goes 1, 2, 0.
            const qsizetype side = (qMax(run, 0) + i) % n;
            const std::optional<double> t = sides[side](error);
            if (!t) return std::nullopt;
            if (run >= 0) ms[side] << *t;
        }
    }
    QList<double> medians;
    for (const QList<double>& side : ms) medians << median(side);
    return medians;
}

}  // namespace bench
