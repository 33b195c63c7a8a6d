#pragma once

namespace pelx {

class ScheduleWindow;
struct Globals;

// The chart of the asset of the schedule's current row beside the schedule, in
// its data area: the asset's book value and monthly depreciation over its
// useful life, the month of the row marked (this month in the table of assets
// by months). It follows each schedule the window makes.
void addScheduleChart(ScheduleWindow& window, Globals& globals);

}  // namespace pelx
