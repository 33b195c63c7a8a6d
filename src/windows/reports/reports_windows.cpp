#include "windows/reports/reports_windows.h"

#include "windows/reports/allocation_window.h"
#include "windows/reports/asset_report_window.h"

using namespace Qt::StringLiterals;

namespace pelx {

WindowCatalog reportWindows() {
    return {
        {u"w_pelxqd"_s,
         u"固定资产清单"_s,
         {3575, 1868},
         controlMenuOnly,
         [](Globals& globals) { return new AssetReportWindow(globals, u"dw_pelxqd"_s); }},
        {u"w_pelxtj"_s,
         u"固定资产统计"_s,
         {3575, 1868},
         controlMenuOnly,
         [](Globals& globals) { return new AssetReportWindow(globals, u"dw_pelxtj"_s); }},
        {u"w_zjfp"_s,
         u"折旧费用分配表"_s,
         {3968, 1864},
         controlMenuOnly | Qt::WindowMinimizeButtonHint,
         [](Globals& globals) { return new AllocationWindow(globals); }},
    };
}

}  // namespace pelx
