#pragma once

class QWidget;

namespace bench {

// Switches Qt's accessibility on as a screen reader does, on a platform without
// an accessibility bridge (offscreen): every event then reaches a handler that
// reads its object as a bridge reads it for the bus, and is counted.
class AccessibilitySwitch {
public:
    AccessibilitySwitch();
    ~AccessibilitySwitch();
    AccessibilitySwitch(const AccessibilitySwitch&) = delete;
    AccessibilitySwitch& operator=(const AccessibilitySwitch&) = delete;

    // Events sent since the switch was made.
    static int events();
    // Reads the cells of the first rows of the table below `widget`, as a reader
    // reads the rows on screen (so that Qt keeps their objects, as it does then).
    static void readRowsOnScreen(QWidget* widget);
};

}  // namespace bench
