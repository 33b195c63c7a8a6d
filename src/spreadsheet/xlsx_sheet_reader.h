#pragma once

#include "db/outcome.h"
#include "spreadsheet/sheet.h"
#include "spreadsheet/xlsx_styles.h"
#include "spreadsheet/zip_archive.h"

#include <QList>
#include <QStringList>

namespace pelx {

// The workbook's shared strings in order; none where it has none. The text of a
// string with runs is the runs' text; phonetic guides are left out.
Expected<QStringList> readSharedStrings(const ZipArchive& archive);

struct SheetContext {
    const QStringList& strings;
    const QList<NumberShown>& styles;
    bool date1904 = false;
};

// The rows of the worksheet part: shared, inline and formula strings, numbers
// (dates and percentages as their format shows them), booleans and ISO dates.
Expected<Sheet> readSheetRows(const ZipArchive& archive, const QString& part,
                              const SheetContext& context);

}  // namespace pelx
