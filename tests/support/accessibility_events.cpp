/*
 * Counts the accessibility events Qt sends while an AccessibilityEvents object exists. Its
 * constructor empties the counts, installs record() as the update handler and switches the
 * platform's accessibility on; the destructor undoes the last two in reverse. Qt then calls
 * record() for each event, and count() and summary() read what it has tallied.
 */
#include "support/accessibility_events.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace pelx::test {
namespace {

// Qt takes a plain function as handler, so the counts live here and not in the object. All
// instances share them and the one handler, so keep just one alive at a time. The map is sorted,
// which gives summary() a stable order.
QMap<QString, int> counted;

QString kindOf(QAccessibleEvent* event) {
    const QString kind = QString::fromLatin1(qAccessibleEventString(event->type()));
    if (event->type() != QAccessible::TableModelChanged) return kind;
    const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
    // Indexed by modelChangeType(), so the order must follow Qt's enumeration. An insertion is
    // counted as "TableModelChanged RowsInserted".
    static const char* const changes[] = {"ModelReset",      "DataChanged", "RowsInserted",
                                          "ColumnsInserted", "RowsRemoved", "ColumnsRemoved"};
    return kind + u' ' + QString::fromLatin1(changes[change->modelChangeType()]);
}

void record(QAccessibleEvent* event) {
    ++counted[kindOf(event)];
    if (QAccessibleInterface* object = event->accessibleInterface()) {
        // The results are thrown away; asking for them is the point, since it runs the object's
        // own code.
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

// Searches depth first, starting with the node itself, and gives up more than 12 levels down.
QAccessibleInterface* tableBelow(QAccessibleInterface* node, int depth = 0) {
    if (!node || depth > 12) return nullptr;
    if (node->tableInterface()) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* table = tableBelow(node->child(i), depth + 1)) return table;
    return nullptr;
}

}  // namespace

AccessibilityEvents::AccessibilityEvents() {
    counted.clear();
    QAccessible::installUpdateHandler(record);
    setActive(true);
}

AccessibilityEvents::~AccessibilityEvents() {
    setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

int AccessibilityEvents::count() const {
    int total = 0;
    for (int n : std::as_const(counted)) total += n;
    return total;
}

QString AccessibilityEvents::summary() const {
    QStringList kinds;
    for (auto it = counted.cbegin(); it != counted.cend(); ++it)
        kinds << u"%1 %2"_s.arg(it.key()).arg(it.value());
    return kinds.join(u", "_s);
}

void AccessibilityEvents::clear() {
    counted.clear();
}

void AccessibilityEvents::readTable(QWidget* widget, int rows) {
    QAccessibleInterface* table = tableBelow(QAccessible::queryAccessibleInterface(widget));
    if (!table) return;
    QAccessibleTableInterface* cells = table->tableInterface();
    // Stops at the table's own row count, so asking for more rows than it has does no harm.
    for (int row = 0; row < qMin(rows, cells->rowCount()); ++row)
        for (int column = 0; column < cells->columnCount(); ++column)
            if (QAccessibleInterface* cell = cells->cellAt(row, column))
                cell->text(QAccessible::Name);
}

}  // namespace pelx::test
