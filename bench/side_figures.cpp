/*
 * Runs a list of figures one by one and turns each into a line of text. A figure's sides are timed
 * together, and their times come back in the order program, floor, limit, which the formatting
 * relies on. A missing floor or limit is carried as an empty optional down to the text.
 */
#include "side_figures.h"

using namespace Qt::StringLiterals;

namespace bench {
namespace {

QString millisecondsOf(std::optional<double> ms) {
    return ms ? QString::number(*ms, 'f', 1) : u"-"_s;
}

// The divisor is held at 0.001 ms or more, so a side too quick to measure does not divide by zero.
QString ratioTo(double programMs, std::optional<double> ms) {
    return ms ? QString::number(programMs / qMax(*ms, 0.001), 'f', 2) : u"-"_s;
}

}  // namespace

QString figureLine(const QString& name, int size, double programMs, std::optional<double> floorMs,
                   std::optional<double> limitMs) {
    // The ratio to the limit precedes the ratio to the floor, the reverse of the times. Program
    // 12, floor 8 and limit 6 at size 1000 end in "1000 12.0 8.0 6.0 2.00 1.50".
    return u"%1 %2 %3 %4 %5 %6 %7"_s.arg(name)
        .arg(size)
        .arg(programMs, 0, 'f', 1)
        .arg(millisecondsOf(floorMs), millisecondsOf(limitMs), ratioTo(programMs, limitMs),
             ratioTo(programMs, floorMs));
}

bool printFigures(const QList<SideFigure>& figures, int size, int runs, const PrintLine& print,
                  QString& error) {
    for (const SideFigure& figure : figures) {
        // Each figure needs three sides, as three times are read below. The first failure ends the
        // run, with the lines already printed left standing.
        const std::optional<QList<double>> t = timeSides(figure.sides, runs, error);
        if (!t) {
            error = figure.name + u": "_s + error;
            return false;
        }
        print(figureLine(figure.name, size, t->at(0), t->at(1), t->at(2)));
    }
    return true;
}

}  // namespace bench
