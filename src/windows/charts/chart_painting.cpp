#include "windows/charts/chart_painting.h"

#include "dataview/widgets/print_pages.h"
#include "windows/charts/chart_source.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>

namespace pelx {
namespace {

// Lays a chart out at the size of `target` in a scene of its own, off the
// screen, and paints it there.
void paintChart(std::unique_ptr<QChart> chart, QPainter& painter, const QRectF& target) {
    QGraphicsScene scene;
    chart->setAnimationOptions(QChart::NoAnimation);
    QChart* laidOut = chart.release();
    scene.addItem(laidOut);  // the scene owns it now
    laidOut->setGeometry(QRectF(QPointF(), target.size()));
    scene.setSceneRect(QRectF(QPointF(), target.size()));
    scene.render(&painter, target, scene.sceneRect());
}

double paintLine(QPainter& painter, const QString& text, bool bold, const QRectF& area) {
    painter.setFont(printFont(bold));
    const QRectF line(area.left(), area.top(), area.width(),
                      QFontMetricsF(painter.font()).height());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return line.height() * 1.5;
}

}  // namespace

void paintChartPage(const ChartSource& source, QPainter& painter, const QRectF& area) {
    painter.save();
    painter.setPen(Qt::black);
    QRectF rest = area;
    rest.setTop(rest.top() + paintLine(painter, source.title(), true, rest));
    rest.setTop(rest.top() + paintLine(painter, source.caption(), false, rest));
    // Never taller than wide by much: the chart keeps a readable shape on an upright page.
    rest.setHeight(qMin(rest.height(), rest.width() * 0.75));
    paintChart(source.chart(), painter, rest);
    painter.restore();
}

}  // namespace pelx
