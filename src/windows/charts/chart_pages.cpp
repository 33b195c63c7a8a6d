#include "windows/charts/chart_pages.h"

#include "windows/charts/chart_painting.h"

namespace pelx {
namespace {

// Narrower than any page, so that the chart never turns the paper or shrinks the view's pages.
constexpr double kChartWidth = 360.0;

}  // namespace

double ChartPages::contentWidth() const {
    return kChartWidth;
}

int ChartPages::layOut(QSizeF page) {
    page_ = page;
    return 1;
}

void ChartPages::paint(QPainter& painter, int) const {
    paintChartPage(source_, painter, QRectF(QPointF(), page_));
}

}  // namespace pelx
