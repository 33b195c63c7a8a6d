/*
 * Runs a query and passes its rows to a sink, block by block, through column buffers that the
 * driver fills. readRows executes the statement and makes the buffers, then repeats readPass for
 * as long as a pass ends with a changed buffer. Every pass starts over at the first row, so the
 * sink has to be able to drop what it already took.
 */
#include "db/odbc/row_reader.h"

#include "db/odbc/column_buffer.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace pelx::odbc {
namespace {

// Rows per fetch. The buffers and the statement's row array size both take this number and must
// agree, or the driver could write past the end of a buffer.
constexpr qsizetype kBlockRows = 256;
// A text value's room at first, whatever the column's declared width: most of the
// register's values are far shorter, and smaller blocks read faster. A longer
// value grows its column (see ColumnBuffer::adaptTo).
constexpr qsizetype kTextSlotBytes = 64;

bool makeBuffers(const Statement& statement, const QList<ValueType>& columns,
                 std::vector<ColumnBuffer>& buffers, Error& error) {
    int count = 0;
    if (!statement.columnCount(count, error)) return false;
    // Values are matched to columns by position alone, so a differing count ends the read before
    // anything is bound.
    if (count != columns.size()) {
        error = Error::ofText(
            u"the query returns %1 columns, %2 expected"_s.arg(count).arg(columns.size()));
        return false;
    }
    for (ValueType type : columns) buffers.emplace_back(type, kBlockRows, kTextSlotBytes);
    return true;
}

bool bindAll(const Statement& statement, std::vector<ColumnBuffer>& buffers, Error& error) {
    for (size_t c = 0; c < buffers.size(); ++c)
        if (!buffers[c].bind(statement.native(), int(c) + 1, error)) return false;
    return true;
}

// Adapts every column to the block; true when one changed and the rows must
// be fetched again.
bool adaptColumns(std::vector<ColumnBuffer>& buffers, qsizetype rows) {
    bool changed = false;
    // adaptTo stands left of the || so that it runs for every column; the other way round, the
    // first change would skip the rest, and each of those could cost a further pass.
    for (ColumnBuffer& buffer : buffers) changed = buffer.adaptTo(rows) || changed;
    return changed;
}

bool passBlock(const std::vector<ColumnBuffer>& buffers, qsizetype rows, const RowSink& sink,
               Error& error) {
    QVariantList row;
    for (qsizetype r = 0; r < rows; ++r) {
        // The sink may have moved the contents away, so the row gets its size back each time.
        row.resize(qsizetype(buffers.size()));
        for (size_t c = 0; c < buffers.size(); ++c)
            if (!buffers[c].read(r, row[qsizetype(c)], error)) return false;
        sink.take(row);
    }
    return true;
}

enum class Pass { Complete, Changed, Failed };

Pass readPass(Statement& statement, std::vector<ColumnBuffer>& buffers, const RowSink& sink,
              Error& error, const std::function<void(qsizetype)>& progress) {
    sink.restart();
    // Adapting can change a buffer after it was bound, so each pass binds all of them anew.
    if (!bindAll(statement, buffers, error)) return Pass::Failed;
    for (qsizetype read = 0;;) {
        qsizetype fetched = 0;
        if (!statement.fetchBlock(fetched, error)) return Pass::Failed;
        if (fetched == 0) return Pass::Complete;
        // Comes before passBlock, so that no row of a block with a cut value reaches the sink;
        // rows of earlier blocks are dropped by the next pass's restart.
        if (adaptColumns(buffers, fetched)) return Pass::Changed;
        if (!passBlock(buffers, fetched, sink, error)) return Pass::Failed;
        // With 600 rows, progress hears 256, 512 and 600, and a fourth fetch returning 0 completes
        // the pass.
        read += fetched;
        if (progress) progress(read);
        if (sink.stopped && sink.stopped()) {
            error = Error::ofText(u"检索已取消"_s);
            return Pass::Failed;
        }
    }
}

}  // namespace

bool readRows(Statement& statement, const QList<ValueType>& columns, const RowSink& sink,
              Error& error, const std::function<void(qsizetype)>& progress) {
    std::vector<ColumnBuffer> buffers;
    if (!statement.execute(error) || !makeBuffers(statement, columns, buffers, error) ||
        !statement.setRowArraySize(kBlockRows, error))
        return false;
    Pass pass = readPass(statement, buffers, sink, error, progress);
    while (pass == Pass::Changed)
        pass = statement.executeAgain(error) ? readPass(statement, buffers, sink, error, progress)
                                             : Pass::Failed;
    // The bound arrays go when this function returns.
    Error ignored;
    // Errors of the cleanup go to a separate object, so that `error` keeps the reason the read
    // failed.
    statement.unbindColumns(ignored);
    statement.closeCursor(ignored);
    // Blocks passed on before the failure are dropped, so the sink does not keep part of a result.
    if (pass == Pass::Failed) sink.restart();
    return pass == Pass::Complete;
}

}  // namespace pelx::odbc
