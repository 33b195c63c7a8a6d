#pragma once

#include "ui/window_catalog.h"

namespace pelx {

// The catalogue entries of the maintenance windows, in menu order.
WindowCatalog maintenanceWindows();

}  // namespace pelx
