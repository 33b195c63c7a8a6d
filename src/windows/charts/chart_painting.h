#pragma once

#include <QRectF>

class QPainter;

namespace pelx {

class ChartSource;

// The chart as it goes to paper or into a file: its title in bold and its
// caption above, the chart in the rest of `area` (pixels of 96 to the inch).
void paintChartPage(const ChartSource& source, QPainter& painter, const QRectF& area);

}  // namespace pelx
