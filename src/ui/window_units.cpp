/*
 * Converts window units to pixels and widths back, by the primary screen's logical DPI, read at
 * each call.
 */
#include "ui/window_units.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace pelx {
namespace {

double dpiScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
}

}  // namespace

int unitsToPixelsX(int units) {
    return int(std::lround(units * 7.0 / 32.0 * dpiScale()));
}
int unitsToPixelsY(int units) {
    return int(std::lround(units / 4.0 * dpiScale()));
}

int pixelsToUnitsX(int pixels) {
    // At 96 dpi 69 pixels are 315.43 units, rounded to 315; these are 68.9 pixels, so 69 again.
    return int(std::lround(pixels * 32.0 / 7.0 / dpiScale()));
}

QRect unitsToPixels(int x, int y, int width, int height) {
    // Place and size are rounded separately.
    return QRect(unitsToPixelsX(x), unitsToPixelsY(y), unitsToPixelsX(width),
                 unitsToPixelsY(height));
}

QSize unitsToPixels(QSize units) {
    return QSize(unitsToPixelsX(units.width()), unitsToPixelsY(units.height()));
}

}  // namespace pelx
