#pragma once

#include "dataview/core/view_definition.h"

#include <QList>

namespace pelx {

// The user list dw_yhx and the employee list dw_yggl.
QList<ViewDef> accountViews();

}  // namespace pelx
