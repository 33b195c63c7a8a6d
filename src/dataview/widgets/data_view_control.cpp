/*
 * Ties a data store to the one widget that shows it, a grid, a report or a freeform, and keeps the
 * current row and column. Typed text goes from a field editor through the private host into the
 * store, and itemchanged follows only once it is stored. The store's signals come back to the
 * host, which adjusts the current row and has the surface show it. Rows and columns count from 1;
 * a current row or column of 0 means there is none. Failures are kept as the last failure and
 * mostly answered as -1.
 */
#include "dataview/widgets/data_view_control.h"

#include "dataview/core/shown_rows.h"
#include "dataview/widgets/context_menu.h"
#include "dataview/widgets/drop_down_source.h"
#include "dataview/widgets/field_editor.h"
#include "dataview/widgets/freeform_widget.h"
#include "dataview/widgets/grid_model.h"
#include "dataview/widgets/grid_widget.h"
#include "dataview/widgets/report_widget.h"
#include "dataview/widgets/row_selection.h"
#include "dataview/widgets/tab_order.h"
#include "dataview/widgets/view_style.h"
#include "dataview/widgets/window_title.h"
#include "ui/message_boxes.h"

#include <QHash>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pelx {

// The surfaces know the control only as an EditHost: they ask it for the store and the current
// item, and hand typed text, choices and clicks back to it.
struct DataViewControl::Private : EditHost {
    Private(DataViewControl* control, DataViewServices services)
        : q(control), services(std::move(services)) {}

    DataStore& store() override { return *q->store_; }
    int currentRow() const override { return row; }
    int currentColumn() const override { return column; }
    void moveCurrent(int newRow, int newColumn) override;
    void clickedAt(int clickedRow, int clickedColumn) override;
    bool commitEdit(FieldEditor& editor) override;
    bool commitChoice(const QString& dataText) override;
    DropDownSource* dropDownSource(int listColumn) override;

    bool storeTyped(const QString& typed, FieldEditor* editor, bool quietIfRepeated = false);
    int answer(const Result& result);
    void report(const QString& text) override;
    int commitOpenEdit();
    int moveTo(int newRow, int newColumn);
    int firstColumn() const;
    QString columnName(int number) const;

    void rowInserted(int inserted);
    void rowRemoved(int removed);
    void rowsReset();
    void shownChanged();
    int firstShownRow() const;
    void protectChanged(int changed);
    void watchLists();
    void listChanged(int listColumn);

    DataViewControl* q;
    DataViewServices services;
    // Null until the control's constructor has made the surface, so a surface must not call
    // moveCurrent() while it is being built.
    ViewSurface* surface = nullptr;
    // Stays null for reports and freeforms.
    GridModel* model = nullptr;  // the grid's, for the highlight
    RowSelection selection;
    int row = 0;
    int column = 0;
    // Columns count from 1, so the default with column 0 matches no item.
    struct Refusal {
        int row = 0;
        int column = 0;
        QString text;
    } refused;  // the text refused last, so that a handler's move right after does not repeat it
    QHash<int, DropDownSource*> sources;   // by column
    QHash<int, const DataStore*> watched;  // list stores followed, by column
    ContextMenu* contextMenu = nullptr;    // made when a window first adds to it
    Failure lastFailure;
};

// Row and column are set before the signal, so a rowfocuschanged handler that asks getrow() gets
// the new row. A move within the row raises no signal.
void DataViewControl::Private::moveCurrent(int newRow, int newColumn) {
    const bool rowChanged = newRow != row;
    row = newRow;
    column = newColumn;
    surface->showCurrent();
    if (rowChanged) emit q->rowfocuschanged(row);
}

void DataViewControl::Private::clickedAt(int clickedRow, int clickedColumn) {
    emit q->clicked(clickedRow, columnName(clickedColumn));
}

// Text that was not modified counts as committed, so merely visiting a field neither sets the item
// nor raises itemchanged.
bool DataViewControl::Private::commitEdit(FieldEditor& editor) {
    if (!editor.isModified()) return true;
    return storeTyped(editor.text(), &editor);
}

bool DataViewControl::Private::commitChoice(const QString& dataText) {
    return storeTyped(dataText, nullptr);
}

// The typed text becomes the current item's value; itemchanged follows once the
// value is stored, and carries the text as typed. A refused text leaves the item
// and the editor as they were.
bool DataViewControl::Private::storeTyped(const QString& typed, FieldEditor* editor,
                                          bool quietIfRepeated) {
    // Taken once, so that the refusal and itemchanged name the item the text was typed for, even
    // when a handler moves the current one meanwhile.
    const int itemRow = row;
    const int itemColumn = column;
    const ColumnDef& def = q->store_->definition().columns.at(itemColumn - 1);
    if (Result stored = q->store_->setItemText(itemRow, itemColumn, typed); !stored) {
        const bool repeated =
            refused.row == itemRow && refused.column == itemColumn && refused.text == typed;
        // Kept even when the message is held back, so lastError() can still answer it.
        lastFailure = stored.failure();
        if (!(quietIfRepeated && repeated)) report(lastFailure.reason);
        refused = {itemRow, itemColumn, typed};
        return false;
    }
    refused = {};
    // Cleared before the signal: a handler that calls accepttext() would otherwise store the same
    // text again and raise itemchanged from within itself. The editor is not touched after the
    // signal, as a handler's move may drop it.
    if (editor) editor->setModified(false);
    emit q->itemchanged(itemRow, def.name, typed);
    return true;
}

// Turns a result into the 1 or -1 the public calls return. A success leaves the last failure in
// place, so lastError() may still answer an older one.
int DataViewControl::Private::answer(const Result& result) {
    if (result) return 1;
    lastFailure = result.failure();
    return -1;
}

void DataViewControl::Private::report(const QString& text) {
    if (services.messages) services.messages->message(u"提示"_s, text);
}

// Sources are cached by column. One is replaced when the column's list store has another
// definition, compared by address; while there is no list store the cached one stays. Replacing
// deletes the old source, so callers should ask here each time and not keep the pointer.
DropDownSource* DataViewControl::Private::dropDownSource(int listColumn) {
    DropDownSource* source = sources.value(listColumn);
    const DataStore* list = q->store_->dropDownStore(listColumn);
    if (source && (!list || source->listDefinition() == &list->definition())) return source;
    delete source;
    source = new DropDownSource(*q->store_, listColumn, q);
    sources.insert(listColumn, source);
    return source;
}

int DataViewControl::Private::commitOpenEdit() {
    FieldEditor* editor = surface->activeEditor();
    if (!editor) return 1;
    return commitEdit(*editor) ? 1 : -1;
}

// A window handler moves the current item. Text typed and not yet accepted is
// accepted first, as leaving the item would; when it is refused the move fails
// and the editor keeps the text, so nothing typed is lost. A refusal that the
// handler's own accepttext has just shown is not shown a second time.
int DataViewControl::Private::moveTo(int newRow, int newColumn) {
    FieldEditor* editor = surface->activeEditor();
    // A move to the item that is already current leaves its editor open, with the typed text not
    // yet accepted.
    if (editor && (row != newRow || column != newColumn)) {
        // Has to come before moveCurrent(), as storeTyped() stores into the current item.
        if (editor->isModified() && !storeTyped(editor->text(), editor, true)) return -1;
        surface->dropEdit();
    }
    moveCurrent(newRow, newColumn);
    return 1;
}

// Takes the first column in tab order, else the first visible one, else 0.
int DataViewControl::Private::firstColumn() const {
    const QList<int> order = tabColumns(*q->store_);
    if (!order.isEmpty()) return order.first();
    const QList<ColumnDef>& columns = q->store_->definition().columns;
    for (int c = 1; c <= columns.size(); ++c)
        if (columns.at(c - 1).visible) return c;
    return 0;
}

// A number outside the columns, such as 0, gives an empty name.
QString DataViewControl::Private::columnName(int number) const {
    const QList<ColumnDef>& columns = q->store_->definition().columns;
    return number >= 1 && number <= columns.size() ? columns.at(number - 1).name : QString();
}

// Without a current row the new row becomes current. Otherwise the same row stays current and only
// its number may shift: with row 3 current, a row inserted at 2 or at 3 makes it 4, and
// rowfocuschanged is not raised.
void DataViewControl::Private::rowInserted(int inserted) {
    selection.rowInserted(inserted);
    if (row == 0) {
        moveCurrent(inserted, column);
        return;
    }
    if (inserted <= row) ++row;
    surface->showCurrent();
}

void DataViewControl::Private::rowRemoved(int removed) {
    selection.rowRemoved(removed);
    // The editor's row is gone, so there is no item left to accept its text.
    if (surface->activeEditor() && row == removed) surface->dropEdit();
    if (removed > row) return;
    // With row 5 current, removing row 3 makes it 4: still the same row, so no rowfocuschanged.
    if (removed < row) {
        --row;
        surface->showCurrent();
        return;
    }
    // The current row went: the row after it, or the new last row, is current;
    // the first row shown where the filter hides that one.
    row = qMin(row, q->store_->rowCount());
    if (row > 0 && q->shown_->shownAt(row) < 0) row = firstShownRow();
    surface->showCurrent();
    // Raised even where the number stays the same, as another row now stands under it: removing
    // row 2 of 3 leaves 2 current. In an emptied store it carries 0.
    emit q->rowfocuschanged(row);
}

// Shown positions count from 0, store rows from 1, which leaves 0 free to mean that nothing is
// shown.
int DataViewControl::Private::firstShownRow() const {
    return q->shown_->count() > 0 ? q->shown_->storeRow(0) : 0;
}

// New rows start on the first row shown, in a sorted or filtered grid too.
void DataViewControl::Private::rowsReset() {
    selection.setAll(0, false);
    surface->dropEdit();
    const int first = firstShownRow();
    // moveCurrent() is silent when the number does not change, yet after a reset row 1 is a
    // different row. So the signal is raised here, except when there are no rows.
    if (first == row) {
        surface->showCurrent();
        if (row > 0) emit q->rowfocuschanged(row);
        return;
    }
    moveCurrent(first, column);
}

// A row the filter hides is not the current one: what a handler then does to
// the current row (deleting it) is done to a row the person sees.
void DataViewControl::Private::shownChanged() {
    // A current row of 0 goes on as well: once a filter that hid everything is lifted, the first
    // row shown becomes current again.
    if (row > 0 && q->shown_->shownAt(row) >= 0) return;
    surface->dropEdit();
    moveCurrent(firstShownRow(), column);
}

void DataViewControl::Private::protectChanged(int changed) {
    surface->columnChanged(changed);
}

// The display text of a drop-down column follows the rows of its list.
void DataViewControl::Private::watchLists() {
    for (int c = 1; c <= q->store_->columnCount(); ++c) {
        const DataStore* list = q->store_->dropDownStore(c);
        // A list already followed is passed over, so calling settransobject() again does not
        // connect it twice.
        if (!list || watched.value(c) == list) continue;
        watched.insert(c, list);
        const auto changed = [this, c] { listChanged(c); };
        connect(list, &DataStore::reset, q, changed);
        connect(list, &DataStore::rowInserted, q, changed);
        connect(list, &DataStore::rowRemoved, q, changed);
        connect(list, &DataStore::itemSet, q, changed);
        // The list may have been filled before it was followed, so the column is brought up to
        // date at once.
        listChanged(c);
    }
}

void DataViewControl::Private::listChanged(int listColumn) {
    surface->columnChanged(listColumn);
}

// The surface is made in the body because it takes the host, and in two layouts the shown rows, by
// reference. The signals are connected after that, since their handlers use the surface without a
// check.
DataViewControl::DataViewControl(const ViewDef& definition, DataViewServices services,
                                 QWidget* parent)
    : QWidget(parent),
      store_(new DataStore(definition, services.views, this)),
      shown_(new ShownRows(*store_, this)),
      d_(std::make_unique<Private>(this, std::move(services))) {
    setFont(viewFont());
    // Only the grid is given the selection; a report gets the shown rows without it, a freeform
    // neither.
    if (definition.layout == Layout::Grid) {
        auto* grid = new GridWidget(*d_, *shown_, d_->selection, this);
        d_->model = grid->gridModel();
        d_->surface = grid;
    } else if (definition.layout == Layout::Grouped) {
        d_->surface = new ReportWidget(*d_, *shown_, this);
    } else {
        d_->surface = new FreeformWidget(*d_, this);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d_->surface->widget());
    setFocusProxy(d_->surface->widget());
    // Set before any row exists, so that the first row inserted becomes current together with a
    // column.
    d_->column = d_->firstColumn();
    connect(store_, &DataStore::rowInserted, this, [this](int row) { d_->rowInserted(row); });
    connect(store_, &DataStore::rowRemoved, this, [this](int row) { d_->rowRemoved(row); });
    connect(store_, &DataStore::reset, this, [this] { d_->rowsReset(); });
    connect(shown_, &ShownRows::reordered, this, [this] { d_->shownChanged(); });
    connect(store_, &DataStore::protectChanged, this,
            [this](int column) { d_->protectChanged(column); });
    d_->surface->showCurrent();
}

// Defined here, where Private is a complete type, as the unique_ptr needs to delete it.
DataViewControl::~DataViewControl() = default;

// The lists are followed whether or not binding succeeded. A failure is shown in either case, but
// the answer is -1 only when the store is left without a transaction.
int DataViewControl::settransobject(Transaction& transaction) {
    const Result bound = store_->setTransObject(&transaction);
    d_->watchLists();
    if (bound) return 1;
    d_->lastFailure = bound.failure();
    d_->report(d_->lastFailure.reason);
    return store_->transObject() ? 1 : -1;
}

// The open editor is dropped without accepting its text, as its row is about to be replaced. The
// answer is the row count, so 0 is a success.
int DataViewControl::retrieve(const QVariantList& arguments) {
    d_->surface->dropEdit();
    const Expected<int> rows = store_->retrieve(arguments);
    return rows ? *rows : d_->answer(rows.result());
}

int DataViewControl::insertrow(int before) {
    const Expected<int> row = store_->insertRow(before);
    return row ? *row : d_->answer(row.result());
}

int DataViewControl::deleterow(int row) {
    // Row 0 stands for the current row.
    return d_->answer(store_->deleteRow(row == 0 ? d_->row : row));
}

// Text still in an editor is not accepted here; a caller that wants it written calls accepttext()
// first.
int DataViewControl::update(bool resetflag) {
    return d_->answer(store_->update(resetflag, titleAbove(this)));
}

int DataViewControl::resetupdate() {
    store_->resetUpdate();
    return 1;
}

int DataViewControl::accepttext() {
    return d_->commitOpenEdit();
}

bool DataViewControl::hasTypedText() const {
    const FieldEditor* editor = d_->surface->activeEditor();
    return editor && editor->isModified();
}

ContextMenu& DataViewControl::contextMenu() {
    // Made on first use, so a control nobody adds entries to has no event filter and its fields
    // keep their own menus.
    if (!d_->contextMenu) d_->contextMenu = new ContextMenu(this);
    return *d_->contextMenu;
}

int DataViewControl::rowcount() const {
    return store_->rowCount();
}

int DataViewControl::getrow() const {
    return d_->row;
}

int DataViewControl::setrow(int row) {
    // Row 0 is refused here, unlike in deleterow() and selectrow(), where it means the current row
    // and every row.
    if (row < 1 || row > store_->rowCount()) return d_->answer(Failure{u"第%1行不存在"_s.arg(row)});
    return d_->moveTo(row, d_->column);
}

// Moves the current row as well, so it can fail on refused text just as setrow() does.
int DataViewControl::scrolltorow(int row) {
    return setrow(row);
}

int DataViewControl::getcolumn() const {
    return d_->column;
}

int DataViewControl::setcolumn(int column) {
    if (!store_->isEditable(column)) return d_->answer(Failure{u"第%1列不能编辑"_s.arg(column)});
    return d_->moveTo(d_->row, column);
}

int DataViewControl::setcolumn(const QString& column) {
    return setcolumn(store_->columnNumber(column));
}

int DataViewControl::setfocus() {
    d_->surface->focusCurrent();
    return 1;
}

int DataViewControl::selectrow(int row, bool select) {
    if (row < 0 || row > store_->rowCount()) return d_->answer(Failure{u"第%1行不存在"_s.arg(row)});
    if (row == 0)
        d_->selection.setAll(store_->rowCount(), select);
    else
        d_->selection.set(row, select);
    // Without a grid the selection is still kept for isselected(), but no surface draws it.
    if (d_->model) d_->model->highlightChanged(row);
    return 1;
}

bool DataViewControl::isselected(int row) const {
    return d_->selection.contains(row);
}

QString DataViewControl::describe(const QString& request) const {
    return store_->describe(request);
}

QString DataViewControl::modify(const QString& request) {
    const Result changed = store_->modify(request);
    // Called only to keep the failure; the caller gets the error text instead of the number.
    d_->answer(changed);
    return changed.error();
}

int DataViewControl::columnCount() const {
    return store_->columnCount();
}

QString DataViewControl::getitemstring(int row, const QString& column) const {
    return store_->getItemString(row, column);
}

std::optional<double> DataViewControl::getitemnumber(int row, const QString& column) const {
    return store_->getItemNumber(row, column);
}

QDate DataViewControl::getitemdate(int row, const QString& column) const {
    return store_->getItemDate(row, column);
}

QDateTime DataViewControl::getitemdatetime(int row, const QString& column) const {
    return store_->getItemDateTime(row, column);
}

QTime DataViewControl::getitemtime(int row, const QString& column) const {
    return store_->getItemTime(row, column);
}

// A value that the item refuses is reported: the handler that set it goes on,
// the item keeps what it had.
int DataViewControl::setitem(int row, const QString& column, const QVariant& value) {
    const int number = store_->columnNumber(column);
    // The explicit Result gives both branches one type. A column number of 0 means the name is
    // unknown.
    const Result set = number == 0 ? Result(Failure{u"列“%1”不存在"_s.arg(column)})
                                   : store_->setItem(row, number, value);
    if (d_->answer(set) == 1) return 1;
    // Column and reason go in with one call, so a "%3" inside the column name is not taken for the
    // reason's place.
    d_->report(u"第%1行“%2”的值没有设置:%3"_s.arg(row).arg(column, d_->lastFailure.reason));
    return -1;
}

QString DataViewControl::lastError() const {
    return d_->lastFailure.reason;
}

Failure DataViewControl::lastFailure() const {
    return d_->lastFailure;
}

}  // namespace pelx
