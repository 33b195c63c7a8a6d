/*
 * Finds a column's place by exact name; the first match wins.
 */
#include "dataview/core/view_definition.h"

namespace pelx {

int ViewDef::columnIndex(const QString& column) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).name == column) return i;
    return -1;
}

}  // namespace pelx
