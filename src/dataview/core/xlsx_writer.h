#pragma once

#include "dataview/core/export_file.h"

namespace pelx {

// The table as an XLSX workbook at `file`, written by libxlsxwriter in its
// constant-memory mode: a sheet named after the view's window holding the
// labels (bold, frozen above the lines) and every line, numbers as numbers and
// dates as dates with the view's display formats, texts as texts, each column
// as wide as in the view. Lines beyond what one sheet holds go on to further
// sheets, each with the labels again.
Result writeXlsx(const OutputTable& table, const QString& title, const QString& file,
                 const ExportHooks& hooks);

}  // namespace pelx
