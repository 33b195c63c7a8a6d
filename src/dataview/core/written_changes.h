#pragma once

#include "dataview/core/row_buffer.h"
#include "dataview/core/store_writer.h"
#include "dataview/core/view_definition.h"
#include "db/change_history.h"

#include <QList>

namespace pelx {

// What a store writer wrote, one entry per row, for the change history, in the
// order written: each row deleted with every column as retrieved, each row
// changed with the columns written (before and after), each row added with every
// column that holds a value as the database holds it now (the key it assigned,
// the table's defaults). The key is the row's key as text, after the change.
// A password column's values are never given (see passwordChange()).
struct WrittenRows {
    const ViewDef& view;
    const RowBuffer& rows;
    const QList<QList<int>>& written;  // per row, the columns written
    const QList<AssignedKey>& assignedKeys;
    const QList<HeldValue>& held;
};
QList<RowChange> writtenChanges(const WrittenRows& written);

}  // namespace pelx
