/*
 * Reads the keys already in the register and writes an import plan as one transaction. New code
 * values go first, list by list, then the rows in blocks, each through a store writer of its own.
 * Blocks bound the work between two progress calls, not the transaction: the single commit comes
 * after the last one. A failed write or a stop rolls back the earlier blocks and the codes too.
 */
#include "assetimport/card_import.h"

#include "dataview/core/retrieval.h"
#include "dataview/core/row_buffer.h"
#include "dataview/core/store_writer.h"
#include "db/transaction.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Rows per block: each block is one pass of the store writer, which sends them
// in statements of as many rows as its parameters allow.
constexpr qsizetype kBlockRows = 2000;

Result writeCodes(Transaction& transaction, const ImportPlan& plan, const QString& window) {
    // The lists in order of first appearance, each once, so that a list's new codes go out in one
    // write.
    QList<const ViewDef*> lists;
    for (const NewCode& code : plan.newCodes)
        if (!lists.contains(code.list)) lists << code.list;
    for (const ViewDef* list : lists) {
        RowBuffer rows;
        const int key = list->columnIndex(list->key);
        for (const NewCode& code : plan.newCodes) {
            if (code.list != list) continue;
            // Every column but the key stays null.
            QVariantList values(list->columns.size());
            values[key] = code.value;
            rows.insertNew(rows.size(), values);
        }
        if (Result done = StoreWriter(transaction, *list, rows, window).write(); !done) return done;
    }
    return {};
}

// Takes a failure or Cancelled alike and hands it back unchanged after the rollback.
Expected<ImportEnd> rolledBack(Transaction& transaction, Expected<ImportEnd> end) {
    transaction.rollback();
    return end;
}

}  // namespace

Expected<QSet<QString>> registerKeys(Transaction& transaction, const ViewDef& card) {
    // A view of the key column alone, so the query does not fetch the other columns of each card.
    ViewDef keys;
    keys.table = card.table;
    keys.columns << card.columns.at(card.columnIndex(card.key));
    QSet<QString> found;
    // The second callback empties the set, so keys gathered before it is called do not stay in the
    // result.
    const RowSink sink{[&found](QVariantList& row) { found.insert(row.first().toString()); },
                       [&found] { found.clear(); }};
    const Expected<qint64> read = transaction.queryEach(retrievalSql(keys, transaction.dialect()),
                                                        {}, retrievedTypes(keys), sink);
    if (!read) return read.failure();
    return found;
}

Expected<ImportEnd> writeImport(Transaction& transaction, const ViewDef& card,
                                const ImportPlan& plan, const ImportProgress& progress,
                                const QString& window) {
    if (plan.addCodes)
        if (Result done = writeCodes(transaction, plan, window); !done)
            return rolledBack(transaction, done.failure());
    const qsizetype total = plan.values.size();
    // With 4500 rows the blocks start at 0, 2000 and 4000, and progress reports 2000, 4000 and
    // 4500. An empty plan skips the loop and still commits, which keeps any codes written above.
    for (qsizetype first = 0; first < total; first += kBlockRows) {
        RowBuffer rows;
        for (qsizetype i = first; i < qMin(total, first + kBlockRows); ++i)
            rows.insertNew(rows.size(), plan.values.at(i));
        if (Result done = StoreWriter(transaction, card, rows, window).write(); !done)
            return rolledBack(transaction, done.failure());
        // Asked after the last block too, so a stop still works when everything is written but not
        // committed.
        if (progress && !progress(first + rows.size(), total))
            return rolledBack(transaction, ImportEnd::Cancelled);
    }
    if (transaction.commit() != 0) return Failure{transaction.sqlErrText()};
    return ImportEnd::Written;
}

}  // namespace pelx
