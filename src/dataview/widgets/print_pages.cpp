#include "dataview/widgets/print_pages.h"

#include "dataview/core/view_definition.h"
#include "dataview/widgets/view_style.h"

namespace pelx {

QFont printFont(bool bold) {
    QFont font = viewFont();
    font.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

// At 96 dpi a unit is 7/32 of a pixel across and 1/4 of a pixel down.
double printX(int units) {
    return units * 7.0 / 32.0;
}

double printY(int units) {
    return units / 4.0;
}

QRectF printRect(const UnitRect& rect) {
    return QRectF(printX(rect.x), printY(rect.y), printX(rect.width), printY(rect.height));
}

}  // namespace pelx
