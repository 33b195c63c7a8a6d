#include "db/odbc/row_reader.h"

#include "db/odbc/column_buffer.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace pelx::odbc {
namespace {

constexpr qsizetype kBlockRows = 256;
// A value's room for a described char(n) is 4n + 1 bytes of UTF-8; wide text columns
// (the SQLite driver describes TEXT as 65536) start smaller and grow when needed.
constexpr qsizetype kMaxInitialTextBytes = 4 * 1024 + 1;
constexpr qsizetype kUndescribedTextBytes = 4 * 255 + 1;
// The SQLite driver describes "decimal(2)" as a varchar of size 2, so the size of
// a decimal column says nothing about its text.
constexpr qsizetype kDecimalTextBytes = 64;

qsizetype initialTextBytes(ValueType type, qint64 describedSize) {
    if (type == ValueType::Decimal) return kDecimalTextBytes;
    if (describedSize <= 0) return kUndescribedTextBytes;
    return qsizetype(qMin<qint64>(4 * describedSize + 1, kMaxInitialTextBytes));
}

bool makeBuffers(const Statement& statement, const QList<ValueType>& columns,
                 std::vector<ColumnBuffer>& buffers, Error& error) {
    int count = 0;
    if (!statement.columnCount(count, error)) return false;
    if (count != columns.size()) {
        error = Error::ofText(
            u"the query returns %1 columns, %2 expected"_s.arg(count).arg(columns.size()));
        return false;
    }
    for (int c = 0; c < count; ++c) {
        qint64 size = 0;
        if (!statement.columnSize(c + 1, size, error)) return false;
        buffers.emplace_back(columns[c], kBlockRows, initialTextBytes(columns[c], size));
    }
    return true;
}

bool bindAll(const Statement& statement, std::vector<ColumnBuffer>& buffers, Error& error) {
    for (size_t c = 0; c < buffers.size(); ++c)
        if (!buffers[c].bind(statement.native(), int(c) + 1, error)) return false;
    return true;
}

// Grows every column that cut a value of the block; true when one did.
bool growCutColumns(std::vector<ColumnBuffer>& buffers, qsizetype rows) {
    bool grown = false;
    for (ColumnBuffer& buffer : buffers) {
        qsizetype room = 0;
        for (qsizetype r = 0; r < rows; ++r) {
            qsizetype needed = 0;
            if (buffer.truncated(r, needed)) room = qMax(room, needed);
        }
        if (room == 0) continue;
        buffer.growText(qMax(room, 2 * buffer.textBytes()));
        grown = true;
    }
    return grown;
}

bool passBlock(const std::vector<ColumnBuffer>& buffers, qsizetype rows, const RowSink& sink,
               Error& error) {
    QVariantList row;
    for (qsizetype r = 0; r < rows; ++r) {
        row.resize(qsizetype(buffers.size()));
        for (size_t c = 0; c < buffers.size(); ++c)
            if (!buffers[c].read(r, row[qsizetype(c)], error)) return false;
        sink.take(row);
    }
    return true;
}

enum class Pass { Complete, Cut, Failed };

Pass readPass(Statement& statement, std::vector<ColumnBuffer>& buffers, const RowSink& sink,
              Error& error, const std::function<void(qsizetype)>& progress) {
    sink.restart();
    if (!bindAll(statement, buffers, error)) return Pass::Failed;
    for (qsizetype read = 0;;) {
        qsizetype fetched = 0;
        if (!statement.fetchBlock(fetched, error)) return Pass::Failed;
        if (fetched == 0) return Pass::Complete;
        if (growCutColumns(buffers, fetched)) return Pass::Cut;
        if (!passBlock(buffers, fetched, sink, error)) return Pass::Failed;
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
    while (pass == Pass::Cut)
        pass = statement.closeCursor(error) && statement.execute(error)
                   ? readPass(statement, buffers, sink, error, progress)
                   : Pass::Failed;
    // The bound arrays go when this function returns.
    Error ignored;
    statement.unbindColumns(ignored);
    statement.closeCursor(ignored);
    if (pass == Pass::Failed) sink.restart();
    return pass == Pass::Complete;
}

}  // namespace pelx::odbc
