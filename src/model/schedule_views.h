#pragma once

#include "dataview/core/view_definition.h"

#include <QDate>
#include <QList>

namespace pelx {

// The depreciation schedule dw_zjmx: one row per asset and month, with that
// month's 本月折旧 and 本月末账面净值, and the asset's last month of
// depreciation and the month it is fully depreciated; a "合计：" line of 本月折旧.
// Its rows are made by the schedule window, not read: it retrieves nothing.
ViewDef scheduleView();

// The same schedule as a table dw_zjmxb of assets by months: one row per asset,
// per month of `months` (first days, in order) its 本月折旧 and 月末净值, and the
// asset's 本月折旧 over the period; the "合计：" line adds up every month.
ViewDef scheduleByMonthsView(const QList<QDate>& months);

// The columns of a month in dw_zjmxb.
QString monthDepreciationColumn(const QDate& month);
QString monthBookValueColumn(const QDate& month);

}  // namespace pelx
