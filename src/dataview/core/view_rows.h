#pragma once

#include "dataview/core/row_buffer.h"
#include "dataview/core/view_definition.h"
#include "db/outcome.h"

#include <QVariantList>

#include <functional>

namespace pelx {

class Transaction;

// What a read of a view's rows reports while it runs: the rows read so far
// after each block, and whether it is to stop (it then fails).
struct ReadHooks {
    std::function<void(qsizetype)> progress = {};
    std::function<bool()> stopped = {};
};

// The view's rows as the database holds them, read through `transaction`: the
// computed fields filled in from the arguments and the rows sorted on the group
// column. A view that reads nothing has no rows; a missing argument the view
// names is a failure.
Expected<RowBuffer> readViewRows(const ViewDef& view, Transaction& transaction,
                                 const QVariantList& arguments, const ReadHooks& hooks = {});

}  // namespace pelx
