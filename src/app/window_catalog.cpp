/*
 * Joins the catalogs of the four window groups; the order of the operands is the menu order.
 */
#include "app/window_catalog.h"

#include "windows/assets/assets_windows.h"
#include "windows/maintenance/maintenance_windows.h"
#include "windows/reports/reports_windows.h"
#include "windows/schedule/schedule_windows.h"

namespace pelx {

WindowCatalog windowCatalog() {
    return maintenanceWindows() + assetWindows() + reportWindows() + scheduleWindows();
}

}  // namespace pelx
