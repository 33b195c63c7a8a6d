/*
 * Times the three reading figures around a reader supplied by the side, so that the sides differ
 * only in how they fetch rows. A failed read gives no time.
 */
#include "read_figures.h"

#include "figures.h"
#include "measure.h"

#include <QElapsedTimer>

#include <array>

namespace bench {

std::optional<double> timedStats(const ReadAll& readAll, QString& error) {
    QElapsedTimer timer;
    timer.start();
    QList<QVariantList> rows;
    if (!readAll(selectOf(statsColumns()), statsColumns().types, rows, error)) return std::nullopt;
    std::array<double, 4> totals = {};
    const QDate rq = reportDate();
    // The figures are computed here because the statement delivers only stored columns; this
    // belongs to the measured time.
    for (const QVariantList& row : rows) addStatsFigures(row, rq, totals);
    return msSince(timer);
}

std::optional<double> timedAllocation(const ReadAll& readAll, QString& error) {
    QElapsedTimer timer;
    timer.start();
    QList<QVariantList> rows;
    // The database does the grouping, so no further pass over the rows follows.
    if (!readAll(allocationSelect(), allocationTypes(), rows, error)) return std::nullopt;
    return msSince(timer);
}

std::optional<double> timedCardOpen(const ReadAll& readAll, QString& error) {
    QElapsedTimer timer;
    timer.start();
    QList<QVariantList> rows;
    if (!readAll(selectOf(cardColumns()), cardColumns().types, rows, error)) return std::nullopt;
    return msSince(timer);
}

}  // namespace bench
