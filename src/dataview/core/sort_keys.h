#pragma once

#include <QtGlobal>

#include <vector>

namespace pelx {

class DataStore;

// The place of each of `rows`' cells of the column (store rows and columns from
// 1) in the column's order, -1 for an empty cell: text as displayed, in Chinese
// collation order (by pinyin, texts the collation finds equal by character
// code), numbers by value, dates by date. Equal cells have equal keys. Each
// distinct text gets its collation key once.
std::vector<qint64> sortKeys(const DataStore& store, int column, const std::vector<int>& rows);

// `rows` ordered on their `keys` (one per row), empty keys (-1) last in either
// direction, equal keys in their order.
void sortOnKeys(std::vector<int>& rows, const std::vector<qint64>& keys, bool ascending);

}  // namespace pelx
