#pragma once

#include "ui/window_catalog.h"

namespace pelx {

// The catalogue entry of the depreciation schedule.
WindowCatalog scheduleWindows();

}  // namespace pelx
