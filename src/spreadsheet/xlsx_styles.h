#pragma once

#include "db/outcome.h"
#include "spreadsheet/zip_archive.h"

#include <QList>
#include <QString>

namespace pelx {

// How a number cell's format shows it, as far as the reading cares.
enum class NumberShown { Plain, Date, Percent };

// What a number format code shows: a date where it has a day, month or year
// field, a percentage where it has a percent sign (outside quoted text).
NumberShown shownBy(const QString& formatCode);

// What the number format of each cell style (the cell's "s") shows, in style
// order; none where the workbook has no styles.
Expected<QList<NumberShown>> readCellStyles(const ZipArchive& archive);

}  // namespace pelx
