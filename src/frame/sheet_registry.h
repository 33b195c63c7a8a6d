#pragma once

#include <QHash>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace pelx {

// The one global reference of each window class: a window opened through its
// name lives at most once as a sheet of the frame, and opening it again brings
// the open sheet to the front. A closed sheet clears its reference by itself.
class SheetRegistry {
public:
    explicit SheetRegistry(QMdiArea& area);

    // Opens the window that `make` builds as a sheet of `size` pixels with the
    // title-bar buttons of `titleBar`, centred in the client area, or brings the
    // window of that name to the front if it is open.
    QMdiSubWindow* openSheet(const QString& name, const std::function<QWidget*()>& make, QSize size,
                             Qt::WindowFlags titleBar);
    QMdiSubWindow* sheet(const QString& name) const;  // nullptr when not open

private:
    void bringToFront(QMdiSubWindow* sheet);

    QMdiArea& area_;
    QHash<QString, QPointer<QMdiSubWindow>> sheets_;
};

}  // namespace pelx
