#include "ui/sheet_focus.h"

#include <QWidget>

namespace pelx {

QWidget* sheetOf(QWidget* widget) {
    QWidget* sheet = widget;
    while (sheet && !sheet->isWindow() && sheet->windowType() != Qt::SubWindow)
        sheet = sheet->parentWidget();
    return sheet;
}

// The focus chain runs through every sheet of the frame: a walk along it stops
// only at the widgets of the sheet it starts in.
QWidget* nextTabStop(QWidget* from, bool forward, const QWidget* passOver) {
    QWidget* sheet = sheetOf(from);
    if (!sheet) return nullptr;
    auto isStop = [&](const QWidget* w) {
        return sheet->isAncestorOf(w) && w != passOver && !passOver->isAncestorOf(w) &&
               (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(sheet) &&
               !w->focusProxy();
    };
    for (QWidget* next = forward ? from->nextInFocusChain() : from->previousInFocusChain();
         next && next != from;
         next = forward ? next->nextInFocusChain() : next->previousInFocusChain())
        if (isStop(next)) return next;
    return nullptr;
}

}  // namespace pelx
