/*
 * Lists the reports windows as catalogue entries, each ending in a function that makes the window.
 * Building the list makes no window; that waits until an entry's function is called. Two entries
 * share one window class and differ in the view and in whether a chart is docked beside the grid.
 */
#include "windows/reports/reports_windows.h"

#include "dataview/widgets/data_view_control.h"
#include "windows/charts/asset_chart.h"
#include "windows/charts/chart_dock.h"
#include "windows/reports/allocation_window.h"
#include "windows/reports/asset_report_window.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The statistics show the chart of the asset chosen in their grid beside it.
QWidget* withAssetChart(Globals& globals, const QString& view) {
    auto* window = new AssetReportWindow(globals, view);
    DataViewControl& dw_1 = *window->report();
    // The chart gets a function that looks up the asset, not a fixed one. Its reference to the
    // grid holds because this window makes dw_1 once and does not replace it.
    auto* chart = new ChartDock(
        u"折旧图"_s, std::make_unique<AssetChart>([&dw_1] { return statisticsAsset(dw_1); }),
        globals, window);
    chart->follow(dw_1, *window->output());
    chart->placeBeside(dw_1);
    return window;
}

}  // namespace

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
         [](Globals& globals) { return withAssetChart(globals, u"dw_pelxtj"_s); }},
        {u"w_zjfp"_s,
         u"折旧费用分配表"_s,
         {3968, 1864},
         controlMenuOnly | Qt::WindowMinimizeButtonHint,
         [](Globals& globals) { return new AllocationWindow(globals); }},
    };
}

}  // namespace pelx
