#pragma once

#include "assetimport/code_lists.h"
#include "dataview/core/view_definition.h"
#include "db/outcome.h"
#include "spreadsheet/sheet.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

namespace pelx {

// A row of the file that is not imported: where it stands, its asset number as
// written, and why.
struct RefusedRow {
    int sheetRow = 0;  // in Sheet::rows
    int line = 0;
    QString key;
    QString reason;
};

// A value a code table does not hold yet.
struct NewCode {
    const ViewDef* list = nullptr;
    QString value;
};

// What an import of a sheet would do: the rows accepted, each as the card's
// values (one per card column, NULL where the file gives none), the rows
// refused, and the code values the accepted rows need or would need.
struct ImportPlan {
    QList<int> acceptedRows;  // in Sheet::rows
    QList<QVariantList> values;
    QList<RefusedRow> refused;
    QList<NewCode> newCodes;  // in the order of the lists, then of first use
    bool addCodes = false;
    qsizetype dataRows() const { return acceptedRows.size() + refused.size(); }
};

struct ImportSource {
    const ViewDef& card;
    const Sheet& sheet;                 // its first row is the header
    const QList<int>& mapping;          // card column of each file column, or -1
    const QSet<QString>& registerKeys;  // the asset numbers the register holds
    const CodeLists& codes;
};

// Checks every row below the header as the card would take it: its asset number
// given, in the register nowhere and in the file once; numbers and dates the
// card reads (dates also as yyyy年m月d日 and as day numbers); texts that fit
// their columns in GBK; code values in their tables, unless `addCodes`, which
// accepts a row that lacks only such values and adds them.
ImportPlan planImport(const ImportSource& source, bool addCodes);

// The card's value of a cell, or why the card would refuse it.
Expected<QVariant> importedValue(const ColumnDef& column, const Cell& cell, bool date1904);

}  // namespace pelx
