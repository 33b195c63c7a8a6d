#pragma once

#include "dataview/core/view_definition.h"

#include <QString>

namespace pelx {

// The name a message gives a column: its label as the view shows it, without the
// colon a card's label ends in; the column's own name where it has no label.
QString fieldName(const ColumnDef& column);

}  // namespace pelx
