#pragma once

#include "ui/window_catalog.h"

namespace pelx {

// Every working window of the register, in menu order, gathered from the
// window groups.
WindowCatalog windowCatalog();

}  // namespace pelx
