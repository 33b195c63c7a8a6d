#include "dataview/core/store_writer.h"

#include "dataview/core/field_name.h"
#include "dataview/core/item_check.h"
#include "dataview/core/item_text.h"
#include "dataview/core/written_changes.h"
#include "db/refusal.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The fewest bound parameters a statement may have in the products the
// register runs on (SQLite before 3.32).
constexpr int kMaxParameters = 999;

QString changedMeanwhile(int row) {
    return u"第%1行已被其他用户修改或删除，请重新检索后再保存"_s.arg(row + 1);
}

}  // namespace

StoreWriter::StoreWriter(Transaction& transaction, const ViewDef& view, const RowBuffer& rows,
                         QString window)
    : transaction_(transaction),
      view_(view),
      rows_(rows),
      window_(std::move(window)),
      key_(view.columnIndex(view.key)) {
    for (int c = 0; c < view_.columns.size(); ++c)
        if (!view_.columns.at(c).computed) stored_ << c;
}

Result StoreWriter::write() {
    if (view_.updateTable.isEmpty() || key_ < 0) return Failure{u"该视图没有可保存的表"_s};
    written_.resize(rows_.size());
    for (int row = 0; row < rows_.size(); ++row)
        if (rows_.status(row) != RowStatus::NotModified) written_[row] = writtenColumns(row);
    if (Result valid = validate(); !valid) return valid;
    if (Result deleted = deleteRows(); !deleted) return deleted;
    if (Result changed = updateRows(); !changed) return changed;
    if (Result inserted = insertRows(); !inserted) return inserted;
    return recordWritten();
}

Result StoreWriter::recordWritten() {
    if (transaction_.historyAccount.isEmpty()) return {};
    return recordChanges(transaction_, window_,
                         writtenChanges({view_, rows_, written_, assignedKeys_, held_}));
}

// A new row writes every column written back (but a key the database assigns,
// and a NULL where the table has a default); a changed row only the columns
// whose value differs from the database's.
QList<int> StoreWriter::writtenColumns(int row) const {
    const bool isNew =
        rows_.status(row) == RowStatus::New || rows_.status(row) == RowStatus::NewModified;
    QList<int> columns;
    columns.reserve(view_.columns.size());
    for (int c = 0; c < view_.columns.size(); ++c) {
        const ColumnDef& column = view_.columns.at(c);
        if (!column.updatable) continue;
        if (isNew && c == key_ && view_.keyAssignedByDatabase) continue;
        if (isNew && column.tableDefault && !rows_.edited(row, c).isValid()) continue;
        if (rows_.isChanged(row, c)) columns << c;
    }
    return columns;
}

// Every row written needs its key, unless the database assigns it.
Result StoreWriter::validate() const {
    for (int row = 0; row < rows_.size(); ++row) {
        if (rows_.status(row) == RowStatus::NotModified) continue;
        if (!view_.keyAssignedByDatabase && !rows_.edited(row, key_).isValid())
            return Failure{
                u"第%1行“%2”没有输入数据"_s.arg(row + 1).arg(fieldName(view_.columns.at(key_)))};
        for (int c : written_.at(row)) {
            const ColumnDef& column = view_.columns.at(c);
            if (column.type != ValueType::Char) continue;
            if (Result fits = validateText(row, column, rows_.edited(row, c)); !fits) return fits;
        }
    }
    return {};
}

Result StoreWriter::validateText(int row, const ColumnDef& column, const QVariant& value) {
    if (!value.isValid()) return {};
    const CharFit fit = value.typeId() == QMetaType::QString
                            ? charFit(column, *static_cast<const QString*>(value.constData()))
                            : charFit(column, value.toString());
    if (fit == CharFit::Fits) return {};
    const QString item = u"第%1行“%2”的内容"_s.arg(row + 1).arg(fieldName(column));
    if (fit == CharFit::TooLong) return Failure{item + u"超过%1个字节"_s.arg(column.charWidth)};
    return Failure{item + u"含有不能保存的字符"_s};
}

// The key finds the row; the other columns, as retrieved, find it unchanged.
Result StoreWriter::deleteRows() {
    QList<int> columns;
    QList<ComparedColumn> comparedColumns;
    for (int c : stored_) {
        if (c == key_) continue;
        columns << c;
        comparedColumns << compared(c);
    }
    const QString sql =
        transaction_.dialect().remove(view_.updateTable, view_.key, comparedColumns);
    for (int d = 0; d < rows_.deletedSize(); ++d) {
        QList<Param> params{param(key_, rows_.deletedOriginal(d, key_))};
        for (int c : columns) params << param(c, rows_.deletedOriginal(d, c));
        const QString untouched = changedMeanwhile(rows_.deletedFrom(d));
        if (Result done = execute(sql, params, true, untouched); !done) return done;
    }
    return {};
}

// Each column written must still hold its value as retrieved: a column that
// another user changed meanwhile is not written over, one they left alone is.
Result StoreWriter::updateRows() {
    for (int row = 0; row < rows_.size(); ++row) {
        if (rows_.status(row) != RowStatus::DataModified) continue;
        holdUnwritten(row);
        const QList<int>& columns = written_.at(row);
        if (columns.isEmpty()) continue;
        QStringList names;
        QList<Param> params;
        QList<ComparedColumn> comparedColumns;
        for (int c : columns) {
            names << view_.columns.at(c).name;
            params << param(c, rows_.value(row, c));
        }
        params << param(key_, rows_.original(row, key_));
        for (int c : columns) {
            if (c == key_) continue;
            comparedColumns << compared(c);
            params << param(c, rows_.original(row, c));
        }
        const QString sql =
            transaction_.dialect().update(view_.updateTable, names, view_.key, comparedColumns);
        if (Result done = named(row, execute(sql, params, true, changedMeanwhile(row))); !done)
            return done;
    }
    return {};
}

// New rows go in batches, one multi-row INSERT each: an execution costs the
// driver more than inserting a row. Its row count is not read (see
// SqlDialect::insert()): a failed insert is an error.
// A key the database assigns is read after each row, so such rows go one by one.
Result StoreWriter::insertRows() {
    QList<int> batch;
    for (int row = 0; row < rows_.size(); ++row) {
        const RowStatus status = rows_.status(row);
        if (status != RowStatus::New && status != RowStatus::NewModified) continue;
        const QList<int>& columns = written_.at(row);
        const int batchRows =
            view_.keyAssignedByDatabase
                ? 1
                : qMax(1, kMaxParameters / int(qMax<qsizetype>(columns.size(), 1)));
        if (!batch.isEmpty() &&
            (columns != written_.at(batch.first()) || batch.size() >= batchRows)) {
            if (Result done = insertBatch(batch); !done) return done;
            batch.clear();
        }
        batch << row;
        if (!view_.keyAssignedByDatabase) continue;
        if (Result done = insertBatch(batch); !done) return done;
        batch.clear();
    }
    return batch.isEmpty() ? Result() : insertBatch(batch);
}

Result StoreWriter::insertBatch(const QList<int>& rows) {
    const QList<int>& columns = written_.at(rows.first());
    const qsizetype width = columns.size();
    const ParamAt paramAt = [&](qsizetype i) {
        const int c = columns[i % width];
        return ParamRef{view_.columns[c].type, &rows_.edited(rows[i / width], c)};
    };
    if (const Result done =
            transaction_.run(insertSql(columns, rows.size()), rows.size() * width, paramAt)
                .result();
        !done) {
        if (rows.size() == 1) return named(rows.first(), done);
        if (refusalOf(done.failure()) != Refusal::DuplicateKey) return done;
        return locateDuplicate(rows, done.failure());
    }
    // Rows whose every column was written have nothing to read back.
    const bool allWritten = std::all_of(stored_.cbegin(), stored_.cend(),
                                        [&](int c) { return c == key_ || columns.contains(c); });
    if (allWritten && !view_.keyAssignedByDatabase) return {};
    for (int row : rows)
        if (Result read = readBack(row); !read) return read;
    return {};
}

// The batches of a save share one or two shapes: their INSERT is made once each.
const QString& StoreWriter::insertSql(const QList<int>& columns, qsizetype rows) {
    if (insert_.sql.isEmpty() || insert_.columns != columns || insert_.rows != rows) {
        QStringList names;
        names.reserve(columns.size());
        for (int c : columns) names << view_.columns.at(c).name;
        insert_ = {columns, rows,
                   transaction_.dialect().insert(view_.updateTable, names, int(rows))};
    }
    return insert_.sql;
}

// A multi-row INSERT refused for a key already there does not tell which row
// holds it. The refused statement left nothing behind, so the rows go again one
// by one and the first one refused is named; where the database refuses the
// rest of the transaction instead (PostgreSQL), the first refusal stands.
Result StoreWriter::locateDuplicate(const QList<int>& rows, const Failure& refused) {
    for (int row : rows) {
        const Result one = insertBatch({row});
        if (one) continue;
        return refusalOf(one.failure()) == Refusal::DuplicateKey ? one : Result(refused);
    }
    return refused;
}

// A key already there is named by the row's value, before the driver's text.
Result StoreWriter::named(int row, const Result& done) const {
    if (done || refusalOf(done.failure()) != Refusal::DuplicateKey) return done;
    const ColumnDef& key = view_.columns.at(key_);
    Failure failure = done.failure();
    failure.reason =
        duplicateKeyWords(fieldName(key), generalText(key.type, rows_.value(row, key_))) + u'\n' +
        failure.reason;
    return failure;
}

// A changed row's columns not written hold their values as retrieved.
void StoreWriter::holdUnwritten(int row) {
    for (int c : stored_) {
        const QVariant original = rows_.original(row, c);
        if (!written_.at(row).contains(c) && rows_.value(row, c) != original)
            held_ << HeldValue{row, c, original};
    }
}

// Read at once, on the same connection, so that the row can be changed or
// deleted again without a new retrieval: it is then found by its values as the
// database holds them.
Result StoreWriter::readBack(int row) {
    if (!view_.keyAssignedByDatabase) return readUnwritten(row, rows_.value(row, key_));
    const Expected<QVariant> key = readAssignedKey();
    if (!key) return key.result();
    assignedKeys_ << AssignedKey{row, *key};
    return readUnwritten(row, *key);
}

Expected<QVariant> StoreWriter::readAssignedKey() {
    const QString sql = transaction_.dialect().lastInsertedKey(view_.updateTable, view_.key);
    const Expected<QList<Row>> rows = transaction_.query(sql, {}, {view_.columns.at(key_).type});
    if (!rows) return rows.failure();
    if (rows->isEmpty() || rows->first().isEmpty())
        return Failure{u"读不到数据库为新行分配的编号"_s};
    return rows->first().first();
}

// The columns read but not sent (a table's default, a column not written back).
Result StoreWriter::readUnwritten(int row, const QVariant& key) {
    QList<int> columns;
    QStringList names;
    QList<ValueType> types;
    for (int c : stored_) {
        if (c == key_ || written_.at(row).contains(c)) continue;
        columns << c;
        names << view_.columns.at(c).name;
        types << view_.columns.at(c).type;
    }
    if (columns.isEmpty()) return {};
    const QString sql = transaction_.dialect().selectByKey(view_.updateTable, names, view_.key);
    const Expected<QList<Row>> read = transaction_.query(sql, {param(key_, key)}, types);
    if (!read) return read.result();
    if (read->isEmpty()) return Failure{u"读不到第%1行刚保存的内容"_s.arg(row + 1)};
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (read->first().at(i) != rows_.value(row, columns.at(i)))
            held_ << HeldValue{row, columns.at(i), read->first().at(i)};
    return {};
}

Result StoreWriter::execute(const QString& sql, const QList<Param>& params, bool mustTouchRow,
                            const QString& untouched) {
    const Expected<qint64> touched = transaction_.run(sql, params);
    if (!touched) return touched.result();
    if (mustTouchRow && *touched == 0) return Failure{untouched};
    return {};
}

Param StoreWriter::param(int column, const QVariant& value) const {
    return Param{view_.columns.at(column).type, value};
}

// Compared as the type it is written as: an amount as a decimal, a date as a date.
ComparedColumn StoreWriter::compared(int column) const {
    return ComparedColumn{view_.columns.at(column).name, view_.columns.at(column).type};
}

}  // namespace pelx
