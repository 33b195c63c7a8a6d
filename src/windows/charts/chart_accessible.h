#pragma once

namespace pelx {

// Makes every chart view tell assistive technology that it is a chart (not a
// filler), with its name and its description of the figures.
void describeChartsAsCharts();

}  // namespace pelx
