/*
 * Keeps the rows of one view in memory and serves them as values, display text and edit text,
 * along with their inserts, changes and deletions until update() writes them. Rows come in through
 * retrieve() or takeRetrieved(), single values through setItem() and setItemText(), which meet in
 * store() so that computed columns and signals follow. Each drop-down view column is served by a
 * nested DataStore, made in setTransObject() and shared by the columns naming the same view.
 * Public row and column numbers count from 1, the row buffer's from 0.
 */
#include "dataview/core/data_store.h"

#include "dataview/core/describe_request.h"
#include "dataview/core/display_format.h"
#include "dataview/core/item_check.h"
#include "dataview/core/item_text.h"
#include "dataview/core/row_buffer.h"
#include "dataview/core/store_writer.h"
#include "dataview/core/view_rows.h"
#include "db/transaction.h"
#include "text/password_hash.h"
#include "text/runtime_functions.h"

#include <QHash>
#include <QSet>

#include <map>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kPasswordMask = u"*********"_s;
const QString kNotConnected = u"没有连接数据库"_s;
const QString kNoSuchItem = u"行号或列号无效"_s;

QString shownName(const ColumnDef& column) {
    return column.label.isEmpty() ? column.name : column.label;
}

}  // namespace

// For a drop-down view column: the display text of each data value, built from
// the list's store when first needed after the list changed.
struct DropDownIndex {
    QHash<QString, QString> displayByData;
    bool stale = true;
};

// A store entered in dropDownStores is not taken out again, so pointers from dropDownStore() stay
// valid as long as the owning store lives.
struct DataStore::Private {
    RowBuffer rows;
    QList<bool> protect;
    QVariantList arguments;
    std::map<QString, std::unique_ptr<DataStore>> dropDownStores;  // by list view name
    QSet<QString> unreadDropDowns;
    mutable QHash<int, DropDownIndex> dropDownIndexes;  // by 0-based column
    QList<AssignedKey> unconfirmedKeys;                 // written by update(false), not yet reset
    QList<HeldValue> unconfirmedHeld;
};

DataStore::DataStore(const ViewDef& definition, ViewLookup views, QObject* parent)
    : QObject(parent),
      definition_(definition),
      views_(std::move(views)),
      d_(std::make_unique<Private>()) {
    d_->protect.fill(false, definition_.columns.size());
}

DataStore::~DataStore() = default;

// One list's failure does not stop the others; the reasons are joined, one per line. The
// transaction stays set even then, so the store can still retrieve and update. It is kept as a
// plain pointer and has to outlive that use.
Result DataStore::setTransObject(Transaction* transaction) {
    if (!transaction || !transaction->isConnected()) return Failure{kNotConnected};
    transaction_ = transaction;
    QStringList failures;
    QSet<QString> read;
    for (const ColumnDef& column : definition_.columns) {
        if (column.edit != EditStyle::DropDownView || read.contains(column.dropDown.view)) continue;
        read.insert(column.dropDown.view);
        if (Result list = readDropDown(column, !dropDownsLater_); !list) failures << list.error();
    }
    if (!failures.isEmpty()) return Failure{failures.join(u'\n')};
    return {};
}

// The list's own store is made once, bound and retrieved (now, or later by
// takeDropDown); when its rows cannot be read it stays empty and the field shows
// the stored values as they are.
Result DataStore::readDropDown(const ColumnDef& column, bool now) {
    const QString& viewName = column.dropDown.view;
    const auto existing = d_->dropDownStores.find(viewName);
    DataStore* list = existing != d_->dropDownStores.end() ? existing->second.get() : nullptr;
    if (!list) {
        const ViewDef* view = views_ ? views_(viewName) : nullptr;
        if (!view) return Failure{u"“%1”的下拉列表%2没有定义"_s.arg(shownName(column), viewName)};
        list = createDropDownStore(*view);
    }
    // Binding is repeated on each call, so an existing list store moves to the new transaction
    // too. The name is marked unread before any read: if binding or reading fails it stays marked,
    // and unreadDropDowns() still names it.
    Result bound = list->setTransObject(transaction_);
    d_->unreadDropDowns.insert(viewName);
    if (bound && !now) return {};
    Expected<int> rows = bound ? list->retrieve() : Expected<int>(bound.failure());
    if (!rows) return dropDownFailure(column, rows.error());
    d_->unreadDropDowns.remove(viewName);
    return {};
}

Failure DataStore::dropDownFailure(const ColumnDef& column, const QString& reason) {
    return {u"“%1”的下拉列表%2读取失败:%3"_s.arg(shownName(column), column.dropDown.view, reason)};
}

QList<ViewDef> DataStore::unreadDropDowns() const {
    QList<ViewDef> views;
    QSet<QString> named;
    for (const ColumnDef& column : definition_.columns) {
        const QString& view = column.dropDown.view;
        if (column.edit != EditStyle::DropDownView || !d_->unreadDropDowns.contains(view) ||
            named.contains(view))
            continue;
        named.insert(view);
        // at() relies on the lookup having returned a view whose own name is the one asked for,
        // since stores are filed under that name.
        views << d_->dropDownStores.at(view)->definition();
    }
    return views;
}

// Completes a postponed read. A view without a store here is ignored; on failure the list keeps
// its rows and its unread mark, and the reason is reported under the first column that uses it.
Result DataStore::takeDropDown(const QString& view, Expected<RowBuffer> rows) {
    const auto found = d_->dropDownStores.find(view);
    if (found == d_->dropDownStores.end()) return {};
    if (rows) {
        found->second->takeRetrieved({}, std::move(rows.value()));
        d_->unreadDropDowns.remove(view);
        return {};
    }
    for (const ColumnDef& column : definition_.columns)
        if (column.edit == EditStyle::DropDownView && column.dropDown.view == view)
            return dropDownFailure(column, rows.error());
    return rows.failure();
}

DataStore* DataStore::createDropDownStore(const ViewDef& view) {
    auto store = std::make_unique<DataStore>(view, views_);
    // The indexes go stale together because this handler does not know which columns, possibly
    // several, show the changed list.
    const auto markStale = [this] {
        for (DropDownIndex& index : d_->dropDownIndexes) index.stale = true;
    };
    connect(store.get(), &DataStore::reset, this, markStale);
    connect(store.get(), &DataStore::rowInserted, this, markStale);
    connect(store.get(), &DataStore::rowRemoved, this, markStale);
    connect(store.get(), &DataStore::itemSet, this, markStale);
    DataStore* created = store.get();
    d_->dropDownStores.emplace(view.name, std::move(store));
    return created;
}

Expected<int> DataStore::retrieve(const QVariantList& arguments) {
    d_->arguments = arguments;
    // A view that retrieves nothing needs no transaction: the store is emptied, signals reset()
    // and succeeds with 0 rows.
    if (!definition_.retrieves || definition_.table.isEmpty())
        return takeRetrieved(arguments, RowBuffer());
    if (!transaction_) return Failure{kNotConnected};
    const auto progress = [this](qsizetype read) { emit retrieveProgress(read); };
    // The rows are read into a local buffer, so a failed read leaves the present ones in place.
    Expected<RowBuffer> rows = readViewRows(definition_, *transaction_, arguments, {progress});
    if (!rows) return rows.failure();
    return takeRetrieved(arguments, std::move(rows.value()));
}

int DataStore::takeRetrieved(const QVariantList& arguments, RowBuffer rows) {
    // Arguments and rows are both in place before reset() is emitted, because listeners may read
    // the store from their slots.
    d_->arguments = arguments;
    d_->rows = std::move(rows);
    emit reset();
    return rowCount();
}

void DataStore::clear() {
    d_->rows.clear();
    emit reset();
}

QVariantList DataStore::retrievalArguments() const {
    return d_->arguments;
}

Expected<int> DataStore::insertRow(int before) {
    // Zero appends. With 5 rows, 0 puts the new row at index 5 and returns 6; 3 puts it at index 2
    // and returns 3, ahead of the old row 3; 6 is refused.
    if (before < 0 || before > rowCount()) return Failure{kNoSuchItem};
    const int at = before == 0 ? rowCount() : before - 1;
    QVariantList values;
    values.reserve(definition_.columns.size());
    for (const ColumnDef& column : definition_.columns) values << initialValue(column);
    d_->rows.insertNew(at, std::move(values));
    emit rowInserted(at + 1);
    return at + 1;
}

// "today" is the current date; any other initial value is a literal of the column's type.
QVariant DataStore::initialValue(const ColumnDef& column) {
    if (column.initial.isEmpty()) return QVariant();
    if (column.type == ValueType::Date &&
        column.initial.compare(u"today"_s, Qt::CaseInsensitive) == 0)
        return today();
    const Expected<QVariant> value = parseItemText(column, column.initial);
    return value ? *value : QVariant();
}

Result DataStore::deleteRow(int row) {
    if (!isRow(row)) return Failure{kNoSuchItem};
    d_->rows.remove(row - 1);
    emit rowRemoved(row);
    return {};
}

// Writes the pending changes; with resetFlags false the caller has to call resetUpdate() once the
// write is to stand. The leftovers of an earlier write are dropped first, so a later resetUpdate()
// cannot apply keys from a superseded one. With nothing to write it succeeds without a
// transaction.
Result DataStore::update(bool resetFlags, const QString& window) {
    d_->unconfirmedKeys.clear();
    d_->unconfirmedHeld.clear();
    if (d_->rows.pendingCount() == 0 && d_->rows.deletedSize() == 0) {
        emit updated();
        return {};
    }
    if (!transaction_) return Failure{kNotConnected};
    StoreWriter writer(*transaction_, definition_, d_->rows, window);
    if (Result written = writer.write(); !written) return written;
    d_->unconfirmedKeys = writer.assignedKeys();
    d_->unconfirmedHeld = writer.held();
    if (resetFlags) resetUpdate();
    return {};
}

// A key the database assigned is taken into its row only now: were the write
// rolled back, the next write must let the database assign it again. What the
// database holds where the row shows another value is held, not shown.
void DataStore::resetUpdate() {
    // Keys are set before acceptAll() so that it covers them as well. Assigned keys and held
    // values refer to rows by position, so no row may be inserted or removed between update(false)
    // and this call.
    const int key = definition_.columnIndex(definition_.key);
    for (const AssignedKey& assigned : std::as_const(d_->unconfirmedKeys))
        d_->rows.set(assigned.row, key, assigned.key);
    d_->rows.acceptAll();
    for (const HeldValue& held : std::as_const(d_->unconfirmedHeld))
        d_->rows.hold(held.row, held.column, held.value);
    d_->unconfirmedKeys.clear();
    d_->unconfirmedHeld.clear();
    emit updated();
}

int DataStore::rowCount() const {
    return d_->rows.size();
}
int DataStore::deletedCount() const {
    return d_->rows.deletedSize();
}
int DataStore::modifiedCount() const {
    return d_->rows.pendingCount();
}

RowStatus DataStore::rowStatus(int row) const {
    return isRow(row) ? d_->rows.status(row - 1) : RowStatus::NotModified;
}

int DataStore::columnCount() const {
    return int(definition_.columns.size());
}

int DataStore::columnNumber(const QString& column) const {
    return definition_.columnIndex(column) + 1;
}

QVariant DataStore::item(int row, int column) const {
    return isCell(row, column) ? d_->rows.value(row - 1, column - 1) : QVariant();
}

QVariant DataStore::item(int row, const QString& column) const {
    return item(row, columnNumber(column));
}

// Fetches the valid cells in one call and puts NULLs back in the gaps: for columns 2, 99, 3 of a
// 10-column view the buffer is asked for indexes 1 and 2, and the result is value, NULL, value. A
// bad row gives NULL for each column.
QVariantList DataStore::items(int row, const QList<int>& columns) const {
    QList<int> valid;
    for (int column : columns)
        if (isCell(row, column)) valid << column - 1;
    QVariantList found = valid.isEmpty() ? QVariantList() : d_->rows.values(row - 1, valid);
    if (valid.size() == columns.size()) return found;
    QVariantList values;
    for (int column : columns) values << (isCell(row, column) ? found.takeFirst() : QVariant());
    return values;
}

QVariant DataStore::originalItem(int row, int column) const {
    return isCell(row, column) ? d_->rows.original(row - 1, column - 1) : QVariant();
}

Result DataStore::setItem(int row, int column, const QVariant& value) {
    if (!isCell(row, column)) return Failure{kNoSuchItem};
    const Expected<QVariant> checked = checkItemValue(columnDef(column), value);
    if (!checked) return checked.failure();
    store(row, column, *checked);
    return {};
}

Result DataStore::setItemText(int row, int column, const QString& text) {
    if (!isCell(row, column)) return Failure{kNoSuchItem};
    const ColumnDef& def = columnDef(column);
    const Expected<QVariant> value = parseItemText(def, text);
    if (!value) return value.failure();
    // A text that parses to NULL is stored as NULL, not hashed.
    if (!def.storedAsHash || !value->isValid()) {
        store(row, column, *value);
        return {};
    }
    // The plain text has passed the column's parsing by now, and the hash goes straight to
    // store(). With a null hash nothing is stored, rather than the plain text.
    const QString hash = hashPassword(text);
    if (hash.isNull()) return Failure{u"“%1”无法加密,没有保存"_s.arg(shownName(def))};
    store(row, column, hash);
    return {};
}

// Both setters end here on success. When set() returns false nothing is signalled or recomputed;
// otherwise the changed cell is signalled before the computed ones that follow from it.
void DataStore::store(int row, int column, const QVariant& value) {
    if (!d_->rows.set(row - 1, column - 1, value)) return;
    emit itemSet(row, column);
    recompute(row);
}

// The computed columns follow the row's current values.
void DataStore::recompute(int row) {
    if (!definition_.computation) return;
    // The computation works on a copy of the row, and only computed columns are taken back from
    // it, so a change it makes elsewhere is lost. Comparing with the buffer limits itemSet() to
    // cells that differ, and setDerived() is called directly, not through store(), so no new
    // recompute starts.
    QVariantList values = d_->rows.values(row - 1);
    definition_.computation(values, d_->arguments);
    for (int c = 1; c <= columnCount(); ++c) {
        if (!columnDef(c).computed || values.at(c - 1) == d_->rows.value(row - 1, c - 1)) continue;
        d_->rows.setDerived(row - 1, c - 1, values.at(c - 1));
        emit itemSet(row, c);
    }
}

// Cases that break out fall back to formatValue(), so a value missing from its list is shown as
// itself. The password mask has the same length for any non-empty value and so does not show how
// long it is.
QString DataStore::displayText(int row, int column) const {
    if (!isCell(row, column)) return QString();
    const ColumnDef& def = columnDef(column);
    const QVariant& value = d_->rows.value(row - 1, column - 1);
    switch (def.edit) {
        case EditStyle::Password:
            return value.toString().isEmpty() ? QString() : kPasswordMask;
        case EditStyle::DropDownList:
            for (const ValueListEntry& entry : def.values)
                if (entry.data == generalText(def.type, value)) return entry.display;
            break;
        case EditStyle::DropDownView:
            if (std::optional<QString> shown = dropDownDisplay(column, value)) return *shown;
            break;
        case EditStyle::Edit:
            break;
    }
    return formatValue(def.type, value, def.format);
}

std::optional<qint64> DataStore::orderCount(int row, int column) const {
    if (!isCell(row, column) || columnDef(column).type == ValueType::Char) return std::nullopt;
    return d_->rows.countAt(row - 1, column - 1, columnDef(column).type);
}

void DataStore::displayTextInto(int row, int column, QString& text) const {
    if (isCell(row, column)) {
        const ColumnDef& def = definition_.columns[column - 1];
        // Short cut for plain text columns: textAt() fills the caller's string directly. Other
        // columns, and cells where it returns false, go through displayText().
        if (def.edit == EditStyle::Edit && def.type == ValueType::Char &&
            d_->rows.textAt(row - 1, column - 1, text))
            return;
    }
    text = displayText(row, column);
}

// The display column of the first list row whose data column holds the value.
std::optional<QString> DataStore::dropDownDisplay(int column, const QVariant& value) const {
    const DataStore* list = dropDownStore(column);
    if (!list || !value.isValid()) return std::nullopt;
    // operator[] makes a missing index, which starts out stale and is therefore built on first
    // use.
    DropDownIndex& index = d_->dropDownIndexes[column - 1];
    if (index.stale) {
        const DropDownViewDef& dropDown = columnDef(column).dropDown;
        const int data = list->columnNumber(dropDown.dataColumn);
        const int display = list->columnNumber(dropDown.displayColumn);
        index.displayByData.clear();
        // If either column number is 0 the loop does not run and the index stays empty, so stored
        // values are shown. Of rows with equal data texts the first is kept: for 1=A, 1=B, the
        // value 1 shows A.
        for (int r = 1; data > 0 && display > 0 && r <= list->rowCount(); ++r)
            if (!index.displayByData.contains(list->editText(r, data)))
                index.displayByData.insert(list->editText(r, data), list->displayText(r, display));
        index.stale = false;
    }
    // The keys are edit texts from the list, the lookup a general text of this column's type, so
    // the two have to spell a value alike to match.
    const auto found = index.displayByData.constFind(generalText(columnDef(column).type, value));
    if (found == index.displayByData.cend()) return std::nullopt;
    return *found;
}

QString DataStore::editText(int row, int column) const {
    // A hashed column offers no text to edit, so the stored hash does not reach the field.
    if (!isCell(row, column) || columnDef(column).storedAsHash) return QString();
    return editableText(columnDef(column), d_->rows.value(row - 1, column - 1));
}

QString DataStore::getItemString(int row, const QString& column) const {
    const int c = columnNumber(column);
    if (!isCell(row, c)) return QString();
    return generalText(columnDef(c).type, d_->rows.value(row - 1, c - 1));
}

std::optional<double> DataStore::getItemNumber(int row, const QString& column) const {
    const int c = columnNumber(column);
    const QVariant value = item(row, c);
    // A valid value shows that the column number is in range, which columnDef() below depends on.
    if (!value.isValid()) return std::nullopt;
    if (value.typeId() == QMetaType::Double) return value.toDouble();
    switch (columnDef(c).type) {
        case ValueType::Long:
            return double(value.toInt());
        case ValueType::Decimal:
            return value.value<Decimal>().toDouble();
        case ValueType::Char:
        case ValueType::Date:
            break;
    }
    return std::nullopt;
}

QDate DataStore::getItemDate(int row, const QString& column) const {
    const int c = columnNumber(column);
    const QVariant value = item(row, c);
    return value.isValid() && columnDef(c).type == ValueType::Date ? value.toDate() : QDate();
}

QDateTime DataStore::getItemDateTime(int row, const QString& column) const {
    const QDate date = getItemDate(row, column);
    return date.isValid() ? date.startOfDay() : QDateTime();
}

QTime DataStore::getItemTime(int row, const QString& column) const {
    return getItemDate(row, column).isValid() ? QTime(0, 0) : QTime();
}

QString DataStore::describe(const QString& request) const {
    return describeView(definition_, d_->protect, request);
}

Result DataStore::modify(const QString& request) {
    const Expected<ProtectChange> parsed = parseModify(definition_, request);
    if (!parsed) return parsed.result();
    const ProtectChange change = *parsed;
    // Setting the state a column already has succeeds without a signal. The parsed column counts
    // from 0, the signal's from 1.
    if (d_->protect.at(change.column) != change.protect) {
        d_->protect[change.column] = change.protect;
        emit protectChanged(change.column + 1);
    }
    return {};
}

bool DataStore::isProtected(int column) const {
    return column >= 1 && column <= columnCount() && d_->protect.at(column - 1);
}

bool DataStore::isEditable(int column) const {
    if (column < 1 || column > columnCount()) return false;
    const ColumnDef& def = columnDef(column);
    return def.tabOrder > 0 && def.visible && !isProtected(column);
}

// Null for a column out of range, for one without a drop-down view, and for one whose store has
// not been made, as before setTransObject(). This store keeps ownership.
DataStore* DataStore::dropDownStore(int column) const {
    if (column < 1 || column > columnCount()) return nullptr;
    const ColumnDef& def = columnDef(column);
    if (def.edit != EditStyle::DropDownView) return nullptr;
    const auto found = d_->dropDownStores.find(def.dropDown.view);
    return found == d_->dropDownStores.end() ? nullptr : found->second.get();
}

bool DataStore::isRow(int row) const {
    return row >= 1 && row <= rowCount();
}

bool DataStore::isCell(int row, int column) const {
    return isRow(row) && column >= 1 && column <= columnCount();
}

const ColumnDef& DataStore::columnDef(int column) const {
    // Does no range test of its own; callers make sure of the column first, by isCell() or the
    // column bounds.
    return definition_.columns.at(column - 1);
}

}  // namespace pelx
