#pragma once

#include "dataview/core/report_data.h"

#include <QList>

namespace pelx {

// Splits lines of the given heights into pages whose body (the room between the
// page header and footer) is `bodyHeight` high: the index of each page's first
// line. A page holds at least one line, however high; no lines make one empty page.
// A line marked in `keepWithNext` goes to the next page with the line after it
// when that one does not fit, unless the lines kept together fill their page from
// its top.
QList<int> paginate(const QList<int>& lineHeights, int bodyHeight,
                    const QList<bool>& keepWithNext = {});

// Which lines of a report keep with the line after them: a group header with
// the group's first row, a group's last row with its subtotal, and the line
// before the grand totals with them, so that no page starts with sums whose
// rows are on the page before and none ends with a group's header alone.
QList<bool> keptWithNext(const QList<ReportLine>& lines);

}  // namespace pelx
