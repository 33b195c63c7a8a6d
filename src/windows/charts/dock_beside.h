#pragma once

#include <QObject>
#include <QSize>

class QDockWidget;
class QWidget;

namespace pelx {

// Keeps a dock at the right of a control placed at a fixed point of its window:
// while the dock is shown there (not hidden, not floating) the control is
// narrower by the dock's width and the dock fills the rest of the control's
// place; hidden or floating, the control has its whole place again. The place
// is the control's size as the window gives it, also when the window grows.
class DockBeside : public QObject {
public:
    DockBeside(QDockWidget& dock, QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QDockWidget& dock_;
    QWidget& control_;
    QSize full_;  // the control's size without the dock
    bool placing_ = false;
};

}  // namespace pelx
