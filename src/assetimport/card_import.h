#pragma once

#include "assetimport/import_plan.h"
#include "dataview/core/view_definition.h"
#include "db/outcome.h"

#include <QSet>
#include <QString>

#include <functional>

namespace pelx {

class Transaction;

// The asset numbers the register holds.
Expected<QSet<QString>> registerKeys(Transaction& transaction, const ViewDef& card);

enum class ImportEnd { Written, Cancelled };

// Asked after each block of rows written: the rows written so far and in all;
// false stops the import, which then writes nothing.
using ImportProgress = std::function<bool(qsizetype written, qsizetype total)>;

// Writes the plan's code values (when it adds them) and its accepted rows in one
// transaction, through the views' store writer, a block of rows at a time, and
// commits. On any failure, or when stopped, it is rolled back: nothing is written.
// The change history names `window` as where the rows were added.
Expected<ImportEnd> writeImport(Transaction& transaction, const ViewDef& card,
                                const ImportPlan& plan, const ImportProgress& progress,
                                const QString& window);

}  // namespace pelx
