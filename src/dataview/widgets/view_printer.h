#pragma once

#include "dataview/core/export_file.h"

class QPrinter;

namespace pelx {

class PrintPages;

// Puts the page set-up used last on the printer (A4 and 10 mm margins at first),
// upright, or on its side where the pages' contents are wider than an upright
// page.
void setUpPrinter(QPrinter& printer, const PrintPages& pages);
// Remembers the paper and margins the person chose, for the next printout.
void rememberPageSetUp(const QPrinter& printer);

// Paints every page on the printer: at the view's own size, or smaller to fit
// the paper's width. A stop between two pages fails it.
Result printPages(PrintPages& pages, QPrinter& printer, const ExportHooks& hooks = {});

}  // namespace pelx
