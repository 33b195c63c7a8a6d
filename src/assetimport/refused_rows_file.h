#pragma once

#include "assetimport/import_plan.h"
#include "db/outcome.h"
#include "spreadsheet/sheet.h"

#include <QString>

namespace pelx {

// Writes the refused rows to a CSV file (UTF-8 with a byte-order mark) to be
// mended and imported again: the file's header and each refused row's cells as
// read, then the line it stood on and the reason.
Result writeRefusedRows(const Sheet& sheet, const ImportPlan& plan, const QString& path);

}  // namespace pelx
