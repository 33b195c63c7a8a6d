#pragma once

#include "depreciation/depreciation.h"

#include <QDate>

#include <optional>
#include <vector>

namespace pelx {

// One month of an asset's depreciation schedule: the figures the statistics show
// for any date in that month, among them 本月折旧 (by) and 本月末账面净值 (jz),
// the book value at the month's end.
struct ScheduleMonth {
    QDate month;  // its first day
    DepreciationFigures figures;
};

// The first day of the month of `date`; a null date stays null.
QDate monthOf(const QDate& date);
// The months from the month of `from` to the month of `to`, both counted; 0 when
// `from` lies in a later month than `to` or either date is null.
int monthsFromTo(const QDate& from, const QDate& to);

// The asset's figures for every month from the month of `from` to the month of
// `to`, in order; none when `from` lies in a later month.
std::vector<ScheduleMonth> depreciationSchedule(const DepreciationInputs& asset, const QDate& from,
                                                const QDate& to);

// The last month that charges depreciation: the one with yf = 使用年限 × 12, since
// the comparison that stops the charge is strict. Empty when the asset has no
// 本月折旧 there (no 开始使用日期, 使用年限 not positive, an input missing).
std::optional<QDate> lastDepreciationMonth(const DepreciationInputs& asset);

// The month from which the book value at the month's end is 0 and stays 0: the
// charge has stopped and 累计折旧, capped at 原值, has reached it. Empty for an
// asset whose book value never reaches 0 that way (原值 or the monthly amount not
// positive, an input missing).
std::optional<QDate> fullyDepreciatedMonth(const DepreciationInputs& asset);

// The asset's schedule over its useful life: from the month it came into use to
// its last month of depreciation; none without a last month.
std::vector<ScheduleMonth> usefulLifeSchedule(const DepreciationInputs& asset);

}  // namespace pelx
