/*
 * Walks up the parent chain, starting at the widget's parent, and returns the first window title
 * that is not empty; the widget's own title is not looked at, and a null widget gives an empty
 * string.
 */
#include "dataview/widgets/window_title.h"

#include <QWidget>

namespace pelx {

QString titleAbove(const QWidget* widget) {
    for (const QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (!w->windowTitle().isEmpty()) return w->windowTitle();
    return {};
}

}  // namespace pelx
