#pragma once

#include "dataview/core/view_definition.h"

#include <QList>

namespace pelx {

// The views that only fill drop-down lists: d_user, d_yg, d_bmxx, d_jsyy, d_pelx.
QList<ViewDef> dropDownViews();

}  // namespace pelx
