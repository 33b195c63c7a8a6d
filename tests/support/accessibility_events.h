#pragma once

#include <QAccessible>
#include <QMap>
#include <QString>

class QWidget;

namespace pelx::test {

// Makes Qt tell assistive technology what changes, as it does when a screen
// reader is on, and counts every event it sends. The offscreen platform has no
// accessibility bridge: its own accessibility object is switched on, and the
// events come here instead of to a bus. While one exists, each event's object is
// read as a bridge reads it. Switched off again when destroyed.
class AccessibilityEvents {
public:
    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    int count() const;
    // Each kind of event with its count, as "TableModelChanged 3, Focus 1".
    QString summary() const;
    void clear();

    // Reads the cells of the first `rows` rows of the table below `widget`, as a
    // reader does with the rows on screen.
    static void readTable(QWidget* widget, int rows);
};

}  // namespace pelx::test
