/*
 * Resizes a control along with its parent window through an event filter. The first show records
 * both sizes, and later resizes are measured from these, so that clamping to the minimum leaves no
 * lasting error.
 */
#include "ui/grow_with_window.h"

#include <QEvent>
#include <QWidget>

namespace pelx {
namespace {

class WindowGrowth : public QObject {
public:
    explicit WindowGrowth(QWidget* control) : QObject(control), control_(control) {}

    bool eventFilter(QObject*, QEvent* event) override {
        QWidget* window = control_->parentWidget();
        if (event->type() == QEvent::Show && !openedAt_.isValid()) {
            openedAt_ = window->size();
            designed_ = control_->size();
        } else if (event->type() == QEvent::Resize && openedAt_.isValid()) {
            // Opened at 400 x 300 with a control of 200 x 100, a window of 500 x 300 makes it 300
            // x 100.
            const QSize grown = designed_ + window->size() - openedAt_;
            control_->resize(grown.expandedTo(control_->minimumSizeHint()));
        }
        return false;
    }

private:
    QWidget* control_;
    QSize openedAt_;
    QSize designed_;
};

}  // namespace

void growWithWindow(QWidget* control) {
    control->parentWidget()->installEventFilter(new WindowGrowth(control));
}

}  // namespace pelx
