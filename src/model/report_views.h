#pragma once

#include "dataview/core/view_definition.h"

#include <QList>

namespace pelx {

// The asset list dw_pelxqd, the asset statistics dw_pelxtj (the same grid with a
// totals line) and the depreciation expense allocation table dw_zjfp.
QList<ViewDef> reportViews();

}  // namespace pelx
