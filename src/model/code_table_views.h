#pragma once

#include "dataview/core/view_definition.h"

#include <QList>

namespace pelx {

// The eight code-table grids dw_lbbh ... dw_zjlb: one key column each.
QList<ViewDef> codeTableViews();

}  // namespace pelx
