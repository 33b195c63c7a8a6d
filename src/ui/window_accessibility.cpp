#include "ui/window_accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace pelx {
namespace {

// Asked for each class of a widget in turn, from its own down to QWidget: only a
// widget that no class above QWidget describes reaches this.
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    if (className != QLatin1StringView("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const Qt::WindowType type = widget->windowType();
    if (!widget->isWindow() || (type != Qt::Window && type != Qt::Dialog)) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void exposeWindowsToAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace pelx
