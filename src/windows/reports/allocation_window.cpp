/*
 * The constructor does all the work here: it makes the close button and the grid, hangs the
 * retrieval, the output and a chart dock on that grid, and asks for the rows last, with no
 * arguments. The helpers are held in local pointers only, as no later code in this class calls
 * them.
 */
#include "windows/reports/allocation_window.h"

#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "dataview/widgets/window_retrieval.h"
#include "ui/globals.h"
#include "ui/window_controls.h"
#include "windows/charts/allocation_chart.h"
#include "windows/charts/chart_dock.h"
#include "windows/reports/report_controls.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pelx {

AllocationWindow::AllocationWindow(Globals& globals, QWidget* parent) : QWidget(parent) {
    setObjectName(u"w_zjfp"_s);
    useButtonFace(this);
    cb_1 = reportButton(u"cb_1"_s, u"退出"_s, {55, 68, 334, 92}, this);
    dw_1 = reportControl(globals, u"dw_zjfp"_s, {32, 200, 3872, 1548}, this);
    setTabOrder(cb_1, dw_1);
    connect(cb_1, &QPushButton::clicked, this, [this] { closeWindow(this); });
    auto* retrieval = new WindowRetrieval(*dw_1, *this, globals, {dw_1});
    auto* output = new ViewOutput(*dw_1, *this, globals);
    auto* chart =
        new ChartDock(u"折旧费用分配图"_s, std::make_unique<AllocationChart>(*dw_1), globals, this);
    chart->follow(*dw_1, *output);
    chart->placeBeside(*dw_1);
    retrieval->repeatWhenActivated();
    // Comes last, when the chart already follows the grid and its output.
    retrieval->request({});
}

}  // namespace pelx
