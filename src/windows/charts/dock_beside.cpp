#include "windows/charts/dock_beside.h"

#include <QDockWidget>
#include <QEvent>

namespace pelx {
namespace {

constexpr int kGap = 4;

// The dock's share of the control's width while it is shown beside it.
int dockWidth(int full) {
    return qBound(240, full * 9 / 20, 520);
}

}  // namespace

DockBeside::DockBeside(QDockWidget& dock, QWidget& control)
    : QObject(&dock), dock_(dock), control_(control), full_(control.size()) {
    control.installEventFilter(this);
    dock.installEventFilter(this);
    connect(&dock, &QDockWidget::topLevelChanged, this, &DockBeside::place);
    place();
}

bool DockBeside::eventFilter(QObject* watched, QEvent* event) {
    // Shown or hidden by the person (not with its window), the dock takes its
    // place beside the control or gives it back.
    if (watched == &dock_ &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        place();
    // The control is made larger and smaller with its window; the dock keeps its part of it.
    if (watched == &control_ && event->type() == QEvent::Resize && !placing_) {
        full_ = control_.size();
        if (!dock_.isHidden() && !dock_.isFloating()) place();
    }
    return false;
}

void DockBeside::place() {
    placing_ = true;
    const QRect area(control_.pos(), full_);
    if (dock_.isHidden() || dock_.isFloating()) {
        control_.resize(full_);
    } else {
        const int width = dockWidth(area.width());
        control_.resize(area.width() - width - kGap, area.height());
        dock_.setGeometry(area.right() + 1 - width, area.top(), width, area.height());
    }
    placing_ = false;
}

}  // namespace pelx
