#include "measure.h"

#include <QList>

#include <algorithm>

namespace bench {
namespace {

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

std::optional<PairTiming> timePair(const Work& program, const Work& limit, int runs,
                                   QString& error) {
    QList<double> programMs, limitMs;
    for (int run = -1; run < runs; ++run) {
        const bool programFirst = run % 2 == 0;
        const Work& first = programFirst ? program : limit;
        const Work& second = programFirst ? limit : program;
        const std::optional<double> a = first(error);
        const std::optional<double> b = a ? second(error) : std::nullopt;
        if (!b) return std::nullopt;
        if (run < 0) continue;
        (programFirst ? programMs : limitMs) << *a;
        (programFirst ? limitMs : programMs) << *b;
    }
    return PairTiming{median(programMs), median(limitMs)};
}

}  // namespace bench
