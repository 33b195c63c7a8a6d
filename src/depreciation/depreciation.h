#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace pelx {

// The stored data of one asset of 固定资产 that its depreciation figures are made
// from. An empty optional, or a null or invalid date, is a cell without a value.
struct DepreciationInputs {
    QDate startDate;                      // 开始使用日期
    std::optional<int> usefulLife;        // 使用年限, in years
    std::optional<double> originalValue;  // 原值
    std::optional<double> rate;           // 折旧率, the residual-value rate: 0.05 for 5 %
    std::optional<QString> method;        // 折旧方法
};

// The computed fields of dw_pelxqd and dw_pelxtj. An empty figure is a cell that
// shows nothing; a figure that has a value is always finite.
struct DepreciationFigures {
    std::optional<double> yf;  // 已计提月份: months depreciated before the month of rq
    std::optional<double> lj;  // 累计折旧: accumulated depreciation before that month
    std::optional<double> by;  // 本月折旧: this month's depreciation
    std::optional<double> jz;  // 本月末账面净值: book value at the end of that month
};

// The figures of one asset up to the month of rq, unrounded; only the year and
// month of either date count.
//
// A figure is empty when an input it needs is empty or when its arithmetic has no
// finite value, and so is every figure made from it:
// - yf needs both dates; lj also needs 使用年限, 原值 and 折旧率;
// - 使用年限 = 0 leaves no monthly amount, so lj, by and jz are empty;
// - by needs a 折旧方法 (an empty text counts as none), even past the useful
//   life where any method charges 0; without one, by and jz are empty;
// - with yf = 0, "年数总和法" and every other method but "平均年限法" divide by
//   yf, so by and jz are empty.
DepreciationFigures depreciationFigures(const DepreciationInputs& asset, const QDate& rq);

}  // namespace pelx
