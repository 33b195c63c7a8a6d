/*
 * Turns the fonts, colours, alignments and places of a view definition into their Qt counterparts,
 * without keeping any state.
 */
#include "dataview/widgets/view_style.h"

#include "ui/window_units.h"

using namespace Qt::StringLiterals;

namespace pelx {

QFont viewFont() {
    return QFont(u"宋体"_s, 10);
}

QColor backgroundColor(Background background, const QPalette& palette) {
    switch (background) {
        case Background::White:
            return Qt::white;
        case Background::ButtonFace:
            // Taken from the palette passed in, so this background follows the widget's colours
            // while white stays fixed.
            return palette.color(QPalette::Button);
        case Background::Window:
            return palette.color(QPalette::Window);
    }
    // Reached only by a value outside the enumeration.
    return Qt::white;
}

Qt::Alignment fieldAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Left:
            // Each result centres vertically too, so a caller need only choose the horizontal side
            // through the definition.
            return Qt::AlignLeft | Qt::AlignVCenter;
        case Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case Alignment::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QRect pixelRect(const UnitRect& rect) {
    return unitsToPixels(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace pelx
