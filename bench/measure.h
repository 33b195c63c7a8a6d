#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace bench {

inline double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// One run of a figure's work: its milliseconds, or nothing with the reason in `error`.
using Work = std::function<std::optional<double>(QString& error)>;

// Runs every side once to warm up, then `runs` times each, turning which side
// goes first from run to run (the first pays for fresh memory); the median of
// each side, in the order given.
std::optional<QList<double>> timeSides(const QList<Work>& sides, int runs, QString& error);

}  // namespace bench
