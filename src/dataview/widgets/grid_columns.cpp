/*
 * Turns column widths given in window units into pixel positions once, in the constructor, and
 * then answers from that table. Grid header, cell painting and cell editor take their rectangles
 * from it, which keeps labels and fields aligned. Sections are passed in by the caller, so dragged
 * widths need no update here.
 */
#include "dataview/widgets/grid_columns.h"

#include "ui/window_units.h"

namespace pelx {
namespace {

constexpr int kGap = 9;
constexpr int kItemTop = 8;
constexpr int kFieldHeight = 72;
constexpr int kLabelHeight = 60;

}  // namespace

GridColumns::GridColumns(const ViewDef& definition)
    : fieldTop_(unitsToPixelsY(kItemTop)),
      fieldHeight_(unitsToPixelsY(kFieldHeight)),
      labelTop_(unitsToPixelsY(kItemTop)),
      labelHeight_(unitsToPixelsY(kLabelHeight)) {
    int x = kGap;  // where the next field starts, in units
    int end = 0;   // where the last field ended, in pixels
    for (const ColumnDef& column : definition.columns) {
        if (!column.visible) {
            places_.append(Place{});
            // A hidden column keeps an empty entry, so that indexes still match the definition,
            // and takes no space.
            continue;
        }
        // Both edges are converted from unit positions, so rounding errors do not add up. Widths
        // 100 and 50 give fields at 9 to 109 and 118 to 168 units.
        const int left = unitsToPixelsX(x);
        const int right = unitsToPixelsX(x + column.width);
        places_.append(Place{left - end, right - left});
        end = right;
        x += column.width + kGap;
    }
}

int GridColumns::sectionWidth(int column) const {
    const Place& place = places_.at(column);
    return place.inset + place.width;
}

int GridColumns::inset(int column) const {
    return places_.at(column).inset;
}

QRect GridColumns::fieldRect(const QRect& section, int column) const {
    return inside(section, column, fieldTop_, fieldHeight_);
}

QRect GridColumns::labelRect(const QRect& section, int column) const {
    return inside(section, column, labelTop_, labelHeight_);
}

QRect GridColumns::inside(const QRect& section, int column, int top, int height) const {
    if (column < 0 || column >= places_.size()) return section;
    const Place& place = places_.at(column);
    // A low row cuts the field off at its bottom edge, and one pixel is the least height left.
    const int shown = qMax(qMin(height, section.height() - top), 1);
    const int wide = qMax(section.width() - place.inset, 1);
    return QRect(section.left() + place.inset, section.top() + top, wide, shown);
}

}  // namespace pelx
