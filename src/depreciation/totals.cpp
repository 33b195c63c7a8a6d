/*
 * Adds a row to running totals column by column, so a row without jz still counts in
 * originalValue.
 */
#include "depreciation/totals.h"

namespace pelx {

void DepreciationTotals::add(const std::optional<double>& rowOriginalValue,
                             const DepreciationFigures& figures) {
    originalValue += rowOriginalValue.value_or(0.0);
    lj += figures.lj.value_or(0.0);
    by += figures.by.value_or(0.0);
    jz += figures.jz.value_or(0.0);
}

}  // namespace pelx
