#pragma once

#include "dataview/core/view_definition.h"

#include <QList>

namespace pelx {

// The asset card dw_pelxk, the movement grid dw_zclx and the borrow/return grid dw_zcjh.
QList<ViewDef> assetRecordViews();

}  // namespace pelx
