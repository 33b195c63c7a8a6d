#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace bench {

// One run of a figure's work: its milliseconds, or nothing with the reason in `error`.
using Work = std::function<std::optional<double>(QString& error)>;

struct PairTiming {
    double programMs = 0;
    double limitMs = 0;
};

// Runs both sides once to warm up, then `runs` times each, alternating which
// side goes first (the first pays for fresh memory); the median of each side.
std::optional<PairTiming> timePair(const Work& program, const Work& limit, int runs,
                                   QString& error);

}  // namespace bench
