#pragma once

#include <QString>

class QWidget;

namespace pelx {

// The title of the window that `widget` is in: the nearest widget above it with a
// title of its own (a sheet in the frame is no window of its own, but has its
// title); empty where none has one.
QString titleAbove(const QWidget* widget);

}  // namespace pelx
