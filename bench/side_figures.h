#pragma once

#include "measure.h"
#include "program_side.h"

#include <QList>
#include <QString>

#include <functional>

namespace bench {

// The new cards a save writes.
constexpr int kSavedCards = 10000;

using PrintLine = std::function<void(const QString&)>;

// One figure's work on each side: the program, the floor, the limit.
struct SideFigure {
    QString name;
    QList<Work> sides;
};

// The register's four figures (stats, allocation, save, card-open), their names
// led by `prefix`, on a floor and a limit that offer the same calls; the saved
// cards are numbered past the register's `size` assets.
template <typename Floor, typename Limit>
QList<SideFigure> registerFigures(const QString& prefix, ProgramSide& program, Floor& floor,
                                  Limit& limit, int size) {
    using namespace Qt::StringLiterals;
    return {
        {prefix + u"stats"_s,
         {[&](QString& e) { return program.stats(e); }, [&](QString& e) { return floor.stats(e); },
          [&](QString& e) { return limit.stats(e); }}},
        {prefix + u"allocation"_s,
         {[&](QString& e) { return program.allocation(e); },
          [&](QString& e) { return floor.allocation(e); },
          [&](QString& e) { return limit.allocation(e); }}},
        {prefix + u"save"_s,
         {[&, size](QString& e) { return program.save(size, kSavedCards, e); },
          [&, size](QString& e) { return floor.save(size, kSavedCards, e); },
          [&, size](QString& e) { return limit.save(size, kSavedCards, e); }}},
        {prefix + u"card-open"_s,
         {[&](QString& e) { return program.cardOpen(e); },
          [&](QString& e) { return floor.cardOpen(e); },
          [&](QString& e) { return limit.cardOpen(e); }}},
    };
}

// Times each figure's three sides and prints its line: `figure size program_ms
// floor_ms limit_ms program/limit program/floor`.
bool printFigures(const QList<SideFigure>& figures, int size, int runs, const PrintLine& print,
                  QString& error);

// A figure's line where it has no floor or no limit: "-" for a missing side's
// time and ratio.
QString figureLine(const QString& name, int size, double programMs, std::optional<double> floorMs,
                   std::optional<double> limitMs);

}  // namespace bench
