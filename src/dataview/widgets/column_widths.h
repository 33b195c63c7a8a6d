#pragma once

#include "db/outcome.h"

#include <QHash>
#include <QString>

namespace pelx {

// The column widths a person dragged in a view's grid or report, remembered in
// the settings file: in the group [columnWidths] one key per view, its columns as
// name:width in window units, e.g. "dw_lbbh=类别编号:450, 类别名称:600". An entry
// that is not a column name and a whole number from 1 to 20000 is passed over:
// the column keeps its designed width.
QHash<QString, int> rememberedColumnWidths(const QString& view);
// The narrowest a column can be dragged, in pixels.
inline constexpr int kNarrowestColumn = 8;
// Remembers one column's width, keeping the view's other entries.
Result rememberColumnWidth(const QString& view, const QString& column, int width);

}  // namespace pelx
