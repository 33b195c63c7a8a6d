#pragma once

#include <QRect>
#include <QSize>

namespace pelx {

// Window units, as the definitions store every position and size: at 96 dpi a
// unit is 7/32 of a pixel across and 1/4 of a pixel down (315 x 92 is 69 x 23 px),
// scaled with the screen's logical DPI.
int unitsToPixelsX(int units);
int unitsToPixelsY(int units);
QRect unitsToPixels(int x, int y, int width, int height);
QSize unitsToPixels(QSize units);
// The width in units nearest to a width in pixels, which gives those pixels back.
int pixelsToUnitsX(int pixels);

}  // namespace pelx
