#pragma once

#include "ui/window_catalog.h"

namespace pelx {

// The catalogue entries of the assets windows, in menu order.
WindowCatalog assetWindows();

}  // namespace pelx
