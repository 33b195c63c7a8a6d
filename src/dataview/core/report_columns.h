#pragma once

#include "dataview/core/view_definition.h"

#include <QHash>
#include <QList>
#include <QString>

namespace pelx {

// The columns of a report, which a person can make wider or narrower: each
// column that has its label in the page header (the text item named after the
// column with "_t"), as wide as that label. The items that name the column (its
// label, its values and sums, and texts standing under it) take the column's
// width and move along with the columns left of it; a bar widens with every
// column it spans; any other item stays where it was designed. In window units.
class ReportColumns {
public:
    explicit ReportColumns(const ViewDef& view);

    QStringList names() const;  // left to right
    int width(const QString& column) const;
    // At least one unit; a name that is no column of the report changes nothing.
    void setWidth(const QString& column, int width);
    // Where the column's label ends.
    int rightEdge(const QString& column) const;
    // The column whose label spans `x`, empty for none.
    QString columnAt(int x) const;
    // Where an item stands with the widths as they are.
    UnitRect place(const BandItem& item) const;

private:
    struct Column {
        QString name;
        int left = 0;  // the label, as designed
        int designedWidth = 0;
        int width = 0;
    };
    int shiftBefore(int left) const;

    QList<Column> columns_;  // left to right
};

}  // namespace pelx
