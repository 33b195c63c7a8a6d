#pragma once

#include "dataview/core/view_definition.h"
#include "spreadsheet/sheet.h"

#include <QList>
#include <QString>

namespace pelx {

// The card's columns a file's column can be imported into: every column it writes.
QList<int> importableColumns(const ViewDef& card);

// The card column (index in the view) whose label, with or without its colon, or
// whose name is the header's text; -1 for none.
int columnForHeader(const ViewDef& card, const QString& header);

// For each column of the file's header row, the card column it goes into, or
// -1; each card column is taken by the first header that names it.
QList<int> mapHeader(const ViewDef& card, const SheetRow& header);

}  // namespace pelx
