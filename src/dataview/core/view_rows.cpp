/*
 * Streams the view's query into a buffer row by row, completing each row as it arrives, and sorts
 * the buffer once at the end.
 */
#include "dataview/core/view_rows.h"

#include "dataview/core/retrieval.h"
#include "db/transaction.h"

using namespace Qt::StringLiterals;

namespace pelx {

Expected<RowBuffer> readViewRows(const ViewDef& view, Transaction& transaction,
                                 const QVariantList& arguments, const ReadHooks& hooks) {
    if (!view.retrieves || view.table.isEmpty()) return RowBuffer();
    // Extra arguments pass; with two given of three, the message names the one at index 2.
    if (arguments.size() < view.arguments.size())
        return Failure{u"缺少检索参数“%1”"_s.arg(view.arguments.at(arguments.size()))};
    RowBuffer rows;
    Row scratch;
    // The second callback empties the buffer, so rows appended before it never mix with later
    // ones.
    const RowSink sink{[&](Row& row) { rows.append(completeRow(view, arguments, row, scratch)); },
                       [&rows] { rows.clear(); }, hooks.stopped};
    const ViewQuery query = retrievalQuery(view, transaction.dialect(), arguments);
    const Expected<qint64> read =
        transaction.queryEach(query.sql, query.params, retrievedTypes(view), sink, hooks.progress);
    if (!read) return read.failure();
    sortOnGroup(view, rows);
    return rows;
}

}  // namespace pelx
