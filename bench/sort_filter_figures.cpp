/*
 * Compares sorting and filtering through ShownRows with the same work on plain vectors. The rows
 * are retrieved once, and their texts, collation keys and amounts are copied out before any timing
 * starts. Each figure then pairs a closure on the shared ShownRows with one on the vectors, and
 * timeSides runs both. The closures on ShownRows undo their sort or filter after reading the
 * clock, so a later run does not start from their result.
 */
#include "sort_filter_figures.h"

#include "dataview/core/data_store.h"
#include "dataview/core/shown_rows.h"
#include "figures.h"
#include "measure.h"
#include "model/view_catalog.h"
#include "program_side.h"

#include <QCollator>
#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

// Sorts row indexes instead of the values, so the shared vector keeps its order and the next run
// does the same work again. Building the index list is part of the measured time. Values 30, 10,
// 20 give the order 1, 2, 0.
template <typename Value, typename Less>
std::optional<double> stableSortOf(const std::vector<Value>& values, Less less) {
    QElapsedTimer timer;
    timer.start();
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return less(values[a], values[b]); });
    return msSince(timer);
}

Work programSort(pelx::ShownRows& shown, int column, bool ascending) {
    return [&shown, column, ascending](QString&) -> std::optional<double> {
        QElapsedTimer timer;
        timer.start();
        shown.sortBy(column, ascending);
        // The time is taken before the second sortBy, so going back to column 0 is not measured.
        const double ms = msSince(timer);
        shown.sortBy(0, true);
        return ms;
    };
}

struct Figure {
    QString name;
    QList<Work> sides;  // the program, the floor
};

}  // namespace

bool printSortFilterFigures(const QString& path, int size, int runs,
                            const std::function<void(const QString&)>& print, QString& error) {
    ProgramSide program;
    if (!program.connect(path, error)) return false;
    pelx::DataStore statistics(*pelx::findView(u"dw_pelxtj"_s), pelx::viewLookup());
    // Both view columns used below are looked up by name in this store, and the rows must be in it
    // before ShownRows is built on it and the vectors are filled.
    if (!program.retrieve(statistics, {reportDate()}, error)) return false;
    pelx::ShownRows shown(statistics);
    const int name = statistics.columnNumber(u"固定资产名称"_s);
    const int cost = statistics.columnNumber(u"原值"_s);
    const QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    std::vector<QCollatorSortKey> names;
    std::vector<QString> texts;
    std::vector<qint64> costs;
    // Store rows count from 1 while the vectors count from 0, so row 1 lands at index 0 in all
    // three. Amounts are kept as whole cents, which compare as plain integers.
    for (int row = 1; row <= statistics.rowCount(); ++row) {
        texts.push_back(statistics.displayText(row, name));
        names.push_back(collator.sortKey(texts.back()));
        costs.push_back(statistics.item(row, cost).value<pelx::Decimal>().cents);
    }
    const QString needle = u"车"_s;
    const Figure figures[] = {
        {u"sort-text"_s,
         {programSort(shown, name, true),
          [&](QString&) {
              return stableSortOf(names, [](const QCollatorSortKey& a, const QCollatorSortKey& b) {
                  return a.compare(b) < 0;
              });
          }}},
        {u"sort-number"_s,
         {programSort(shown, cost, false),
          [&](QString&) { return stableSortOf(costs, std::greater<qint64>()); }}},
        {u"filter"_s,
         {[&](QString&) -> std::optional<double> {
              QElapsedTimer timer;
              timer.start();
              shown.filterBy(needle, name);
              const double ms = msSince(timer);
              // An empty text with column 0 follows the measured filter, outside its time, so the
              // next run and the other figures do not meet the filtered rows.
              shown.filterBy(QString(), 0);
              return ms;
          },
          [&](QString&) -> std::optional<double> {
              QElapsedTimer timer;
              timer.start();
              std::vector<int> kept;
              // Keeps the matching indexes as well as testing the texts, since a filter has to
              // yield rows. Matching ignores case.
              for (size_t i = 0; i < texts.size(); ++i)
                  if (texts[i].contains(needle, Qt::CaseInsensitive)) kept.push_back(int(i));
              return msSince(timer);
          }}},
    };
    // Both sides of a figure must succeed for its line to appear. Times of 12 and 4 ms give the
    // ratio 3.00, and a floor below 0.001 ms is counted as 0.001.
    for (const Figure& figure : figures) {
        const std::optional<QList<double>> t = timeSides(figure.sides, runs, error);
        if (!t) {
            error = figure.name + u": "_s + error;
            return false;
        }
        // The same work on plain values is this figure's floor; it has no limit.
        print(u"%1 %2 %3 %4 - - %5"_s.arg(figure.name)
                  .arg(size)
                  .arg(t->at(0), 0, 'f', 1)
                  .arg(t->at(1), 0, 'f', 1)
                  .arg(t->at(0) / qMax(t->at(1), 0.001), 0, 'f', 2));
    }
    return true;
}

}  // namespace bench
