#include "windows/schedule/schedule_chart.h"

#include "dataview/core/shown_rows.h"
#include "dataview/widgets/data_view_control.h"
#include "text/runtime_functions.h"
#include "windows/charts/asset_chart.h"
#include "windows/charts/chart_dock.h"
#include "windows/schedule/schedule_window.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

std::optional<ChartedAsset> scheduleAsset(const ScheduleWindow& window) {
    const DataViewControl* dw_1 = window.report();
    if (!dw_1) return std::nullopt;
    const int row = dw_1->getrow();
    if (row < 1 || dw_1->shownRows().shownAt(row) < 0) return std::nullopt;
    const ScheduleAsset* asset = window.assetOfRow(row);
    if (!asset) return std::nullopt;
    // A row of one asset and month marks its month; a row of the months across, this month.
    QDate month = QDate::fromString(dw_1->getitemstring(row, u"月份"_s), u"yyyy-MM"_s);
    if (!month.isValid()) month = monthOf(today());
    return ChartedAsset{asset->code, asset->name, asset->inputs, month};
}

// The dock after the schedule, which each schedule puts into the area anew, and
// less than half of the area's width while it is shown.
void placeAfter(QBoxLayout& area, QWidget& schedule, ChartDock& chart) {
    area.removeWidget(&chart);
    area.addWidget(&chart, 9);
    area.setStretchFactor(&schedule, 11);
}

}  // namespace

void addScheduleChart(ScheduleWindow& window, Globals& globals) {
    auto* area = qobject_cast<QBoxLayout*>(window.dataArea()->layout());
    if (!area) return;
    auto* chart = new ChartDock(
        u"折旧图"_s, std::make_unique<AssetChart>([&window] { return scheduleAsset(window); }),
        globals, window.dataArea());
    const auto follow = [&window, area, chart] {
        if (!window.report() || !window.output()) return;
        placeAfter(*area, *window.report(), *chart);
        chart->follow(*window.report(), *window.output());
    };
    follow();
    QObject::connect(&window, &ScheduleWindow::finished, chart, follow);
}

}  // namespace pelx
