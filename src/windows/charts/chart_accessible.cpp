/*
 * Registers an accessibility factory that gives QChartView widgets the chart role and returns null
 * for other objects, leaving those to other factories.
 */
#include "windows/charts/chart_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

QAccessibleInterface* chartInterface(const QString& className, QObject* object) {
    if (className != u"QChartView"_s || !object || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
}

}  // namespace

void describeChartsAsCharts() {
    // The static initializer runs once, so every new dock may call this without adding the factory
    // again.
    static const bool installed = (QAccessible::installFactory(chartInterface), true);
    Q_UNUSED(installed);
}

}  // namespace pelx
