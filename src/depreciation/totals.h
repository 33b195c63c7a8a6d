#pragma once

#include "depreciation/depreciation.h"

#include <optional>

namespace pelx {

// The "合计：" line of dw_pelxtj: per column, the sum of the unrounded cells that
// show a value; an empty cell adds nothing, negative figures count as they are.
// With no rows (or no values) a total is 0, so the line still reads 0.00.
struct DepreciationTotals {
    double originalValue = 0.0;  // 原值
    double lj = 0.0;
    double by = 0.0;
    double jz = 0.0;

    // Adds one asset row: its 原值 cell and its computed figures.
    void add(const std::optional<double>& rowOriginalValue, const DepreciationFigures& figures);
};

}  // namespace pelx
