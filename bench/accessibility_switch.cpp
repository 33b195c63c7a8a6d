/*
 * Turns the platform's accessibility on for the life of an object and counts the update events
 * sent meanwhile. The handler is installed before activation, so events sent by activating count
 * too, and the destructor undoes both in reverse. Count and handler belong to the whole process,
 * so only one object should live at a time.
 */
#include "accessibility_switch.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QWidget>

namespace bench {
namespace {

constexpr int kRowsOnScreen = 30;

int sent = 0;

void readAsBridge(QAccessibleEvent* event) {
    ++sent;
    if (QAccessibleInterface* object = event->accessibleInterface()) {
        object->text(QAccessible::Name);
        object->role();
        object->state();
    }
}

void setActive(bool active) {
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

// Searches depth first and returns the first node with a table interface; the depth limit of 12
// bounds the walk through the tree.
QAccessibleInterface* tableBelow(QAccessibleInterface* node, int depth = 0) {
    if (!node || depth > 12) return nullptr;
    if (node->tableInterface()) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* table = tableBelow(node->child(i), depth + 1)) return table;
    return nullptr;
}

}  // namespace

AccessibilitySwitch::AccessibilitySwitch() {
    sent = 0;
    QAccessible::installUpdateHandler(readAsBridge);
    setActive(true);
}

AccessibilitySwitch::~AccessibilitySwitch() {
    setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

int AccessibilitySwitch::events() {
    return sent;
}

void AccessibilitySwitch::readRowsOnScreen(QWidget* widget) {
    QAccessibleInterface* table = tableBelow(QAccessible::queryAccessibleInterface(widget));
    if (!table) return;
    QAccessibleTableInterface* cells = table->tableInterface();
    // A table shorter than 30 rows is read to its end.
    for (int row = 0; row < qMin(kRowsOnScreen, cells->rowCount()); ++row)
        for (int column = 0; column < cells->columnCount(); ++column)
            if (QAccessibleInterface* cell = cells->cellAt(row, column))
                cell->text(QAccessible::Name);
}

}  // namespace bench
