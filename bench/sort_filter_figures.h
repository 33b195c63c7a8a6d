#pragma once

#include <QString>

#include <functional>

namespace bench {

// Sorting and filtering the statistics' rows as a grid shows them, through the
// program's row order, against the same work on the same values taken out
// beforehand into a plain vector: std::stable_sort of them (the text by its
// collation keys, made beforehand too) and a plain loop for the filter. The
// rows are retrieved once beforehand and neither side's time includes them.
bool printSortFilterFigures(const QString& path, int size, int runs,
                            const std::function<void(const QString&)>& print, QString& error);

}  // namespace bench
