#pragma once

#include "ui/window_catalog.h"

namespace pelx {

// The catalogue entries of the reports windows, in menu order.
WindowCatalog reportWindows();

}  // namespace pelx
