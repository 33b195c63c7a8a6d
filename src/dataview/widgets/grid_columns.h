#pragma once

#include "dataview/core/view_definition.h"

#include <QList>
#include <QRect>

namespace pelx {

// Where the columns of a grid stand, in pixels: the first field 9 units from the
// left edge and each further one 9 units after the end of the one before (9 to
// 10 once rounded to pixels). A column's section holds the gap before it and its
// field; a field is 72 units high, 8 below the top of its row, and its label 60
// units high, 8 below the top of the header band. A field fills its section
// past the gap, as wide as the section is dragged. Columns count from 0 here, as
// the grid's sections do.
class GridColumns {
public:
    explicit GridColumns(const ViewDef& definition);

    // The section as designed: the gap and the field.
    int sectionWidth(int column) const;
    int inset(int column) const;  // the gap before the field
    // The field of a cell, or the label of a header section, inside its section.
    QRect fieldRect(const QRect& section, int column) const;
    QRect labelRect(const QRect& section, int column) const;

private:
    struct Place {
        int inset = 0;  // the gap before the field
        int width = 0;  // the field
    };
    QRect inside(const QRect& section, int column, int top, int height) const;

    QList<Place> places_;
    int fieldTop_;
    int fieldHeight_;
    int labelTop_;
    int labelHeight_;
};

}  // namespace pelx
