/*
 * Supplies the catalogue entry under which w_zjmx opens: its captureless factory creates the
 * window, attaches the chart to it and hands the raw pointer to the caller.
 */
#include "windows/schedule/schedule_windows.h"

#include "windows/schedule/schedule_chart.h"
#include "windows/schedule/schedule_window.h"

using namespace Qt::StringLiterals;

namespace pelx {

WindowCatalog scheduleWindows() {
    return {
        {u"w_zjmx"_s,
         u"折旧明细表"_s,
         {3575, 1868},
         controlMenuOnly,
         [](Globals& globals) {
             auto* window = new ScheduleWindow(globals);
             addScheduleChart(*window, globals);
             return window;
         }},
    };
}

}  // namespace pelx
