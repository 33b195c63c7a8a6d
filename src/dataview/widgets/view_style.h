#pragma once

#include "dataview/core/view_definition.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

namespace pelx {

// The look every view shares: labels and fields in "宋体" 10 pt (the application
// maps the face to an installed one), the view's background, alignments.
QFont viewFont();
QColor backgroundColor(Background background, const QPalette& palette);
Qt::Alignment fieldAlignment(Alignment alignment);
// A place of a definition, in window units, on the screen.
QRect pixelRect(const UnitRect& rect);

}  // namespace pelx
