#pragma once

#include <QString>

class QWidget;

namespace pelx {

// What a working window asks of the frame to open another one: the window of
// that name opened as a sheet, as its menu item opens it, or brought to the
// front when it is open already. The window, nullptr when the frame has none
// of that name.
class SheetOpener {
public:
    virtual QWidget* opensheet(const QString& window) = 0;

protected:
    ~SheetOpener() = default;
};

}  // namespace pelx
