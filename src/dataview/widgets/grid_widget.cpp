/*
 * Shows the store as a table and edits the current cell through one field laid over it. The host
 * owns the current row and column: keys and clicks first end the edit with finishEdit(), then ask
 * the host to move through goTo(), and showCurrent() brings Qt's current index into line. Host and
 * store count rows and columns from 1, the model from 0, and ShownRows translates between the
 * store's order and the order on screen. The editor is placed again whenever the cells may have
 * moved. Highlighting is kept apart from the current cell and is mirrored into Qt's selection.
 */
#include "dataview/widgets/grid_widget.h"

#include "dataview/core/data_store.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/column_widths.h"
#include "dataview/widgets/drop_down_field.h"
#include "dataview/widgets/field_delegate.h"
#include "dataview/widgets/field_factory.h"
#include "dataview/widgets/grid_header.h"
#include "dataview/widgets/grid_model.h"
#include "dataview/widgets/row_selection.h"
#include "dataview/widgets/tab_order.h"
#include "dataview/widgets/view_style.h"
#include "ui/window_units.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>

namespace pelx {
namespace {

bool isTabKey(const QKeyEvent* key) {
    // Tab with Ctrl or Alt is left to Qt and the desktop.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

bool isForwardTab(const QKeyEvent* key) {
    // Shift+Tab normally arrives as Key_Backtab, but a Tab with Shift held counts as backward too.
    return key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
}

bool isTyping(const QKeyEvent* key) {
    // A capital A passes, because Shift is allowed; Ctrl+C does not.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return !key->text().isEmpty() && key->text().at(0).isPrint();
}

bool opensList(const QKeyEvent* key) {
    return key->key() == Qt::Key_F4 ||
           (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier));
}

}  // namespace

GridWidget::GridWidget(EditHost& host, ShownRows& shown, const RowSelection& selection,
                       QWidget* parent)
    : QTableView(parent),
      host_(host),
      store_(host.store()),
      shown_(shown),
      columns_(host.store().definition()),
      model_(new GridModel(host.store(), shown, &selection, this)),
      selection_(selection) {
    auto* header = new GridHeader(store_.definition(), columns_, this);
    setHorizontalHeader(header);
    setModel(model_);
    setItemDelegate(new FieldDelegate(columns_, this));
    connect(header, &GridHeader::labelPressed, this, &GridWidget::labelPressed);
    connect(header, &GridHeader::widthDragged, this, &GridWidget::rememberWidth);
    connect(model_, &QAbstractItemModel::dataChanged, this, &GridWidget::mirrorHighlight);
    connect(model_, &QAbstractItemModel::modelReset, this, &GridWidget::sizeSummaryRow);
    // The model connected to this signal in its constructor, and Qt calls slots in the order of
    // connection. It has therefore been reset before showCurrent() looks up positions in it.
    connect(&shown, &ShownRows::reset, this, [this, header] {
        // A sort column of 0 becomes section -1, which shows no arrow.
        header->setSortIndicator(shown_.sortColumn() - 1,
                                 shown_.ascending() ? Qt::AscendingOrder : Qt::DescendingOrder);
        showCurrent();
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this, &GridWidget::sizeSummaryRow);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &GridWidget::sizeSummaryRow);
    setUpLook();
    followStore();
    sizeSummaryRow();
}

void GridWidget::setUpLook() {
    const ViewDef& definition = store_.definition();
    setFont(viewFont());
    // Qt's own editing stays off, since openEditor() creates the field and the host stores its
    // text.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several rows can be highlighted at once, and mirrorHighlight() needs a mode that can hold
    // them. The user's clicks change nothing, as selectionCommand() answers NoUpdate.
    setSelectionMode(QAbstractItemView::MultiSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setShowGrid(false);
    // Lets composed text reach inputMethodEvent() while the grid itself has the focus and no
    // editor is open.
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, backgroundColor(definition.background, colours));
    setPalette(colours);
    QHeaderView* rows = verticalHeader();
    rows->hide();
    // Leaves the row height to the definition, even where the style's minimum is larger.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(unitsToPixelsY(definition.detailHeight));
    horizontalHeader()->setMinimumSectionSize(kNarrowestColumn);
    const QHash<QString, int> remembered = rememberedColumnWidths(definition.name);
    for (int c = 0; c < definition.columns.size(); ++c) {
        const ColumnDef& column = definition.columns.at(c);
        setColumnHidden(c, !column.visible);
        const auto width = remembered.constFind(column.name);
        // The remembered width is that of the field alone, in units, so the gap is added again
        // after the conversion.
        setColumnWidth(c, width == remembered.cend() ? columns_.sectionWidth(c)
                                                     : columns_.inset(c) + unitsToPixelsX(*width));
    }
}

// The field's width as dragged, in window units as the definitions give them.
void GridWidget::rememberWidth(int section) {
    // A section dragged to 110 pixels with a gap of 10 is saved as a field of 100 pixels. A
    // section dragged narrower than its gap is saved as one pixel.
    const int field = columnWidth(section) - columns_.inset(section);
    const Result saved =
        rememberColumnWidth(store_.definition().name, store_.definition().columns.at(section).name,
                            pixelsToUnitsX(qMax(field, 1)));
    if (!saved) host_.report(saved.error());
}

// The totals line is as high as the view's summary band.
void GridWidget::sizeSummaryRow() {
    // The line moves down or up as rows come and go, so its height is set again after each
    // insertion, removal and reset.
    const int row = model_->summaryRow();
    if (row >= 0)
        verticalHeader()->resizeSection(row,
                                        unitsToPixelsY(store_.definition().bands.summary.height));
}

// The editor goes with its row; while rows come and go around it the control
// moves the current cell, and the editor with it (showCurrent).
void GridWidget::followStore() {
    connect(&store_, &DataStore::reset, this, &GridWidget::closeEditor);
    connect(&store_, &DataStore::rowRemoved, this, [this](int row) {
        if (editor_ && row == host_.currentRow()) closeEditor();
    });
    connect(&store_, &DataStore::itemSet, this, [this](int row, int column) {
        // The open field is told about the new value of its own cell; changes elsewhere leave the
        // typed text alone.
        if (editor_ && row == host_.currentRow() && column == host_.currentColumn())
            editor_->itemSet(store_.editText(row, column), store_.displayText(row, column));
    });
}

int GridWidget::shownColumn(int column) const {
    // Takes a column counted from 1 and returns one counted from 0: a visible column 3 gives 2. A
    // hidden or missing one is replaced by the first visible column.
    if (column >= 1 && column <= model_->columnCount() && !isColumnHidden(column - 1))
        return column - 1;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!isColumnHidden(c)) return c;
    return 0;
}

void GridWidget::showCurrent() {
    const int row = host_.currentRow();
    if (row < 1) closeEditor();
    // The host has already moved when this is called, so an open editor follows to the new cell.
    placeEditor();
    if (row < 1) {
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex at = cellAt(row, shownColumn(host_.currentColumn()));
    // NoUpdate keeps the highlight as it is while the current cell moves.
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    // The current row can be hidden by the filter; then there is nothing to scroll to.
    if (!at.isValid()) return;
    scrollTo(at);
    // At the last row the totals line below it comes into view too.
    if (at.row() == shown_.count() - 1 && model_->summaryRow() >= 0)
        scrollTo(model_->index(model_->summaryRow(), at.column()));
}

void GridWidget::focusCurrent() {
    if (editor_)
        editor_->setFocus();
    else
        setFocus();
}

void GridWidget::dropEdit() {
    closeEditor();
}

void GridWidget::columnChanged(int column) {
    if (editor_ && host_.currentColumn() == column) {
        // A column that no longer takes input closes its editor without storing the typed text;
        // otherwise the field gets its texts afresh.
        if (!store_.isEditable(column))
            closeEditor();
        else
            editor_->itemSet(store_.editText(host_.currentRow(), column),
                             store_.displayText(host_.currentRow(), column));
    }
    model_->columnTextsChanged(column);
}

bool GridWidget::event(QEvent* event) {
    // Caught here because QWidget uses Tab to move the focus before keyPressEvent() would see it.
    if (event->type() == QEvent::KeyPress && isTabKey(static_cast<QKeyEvent*>(event))) {
        tab(isForwardTab(static_cast<QKeyEvent*>(event)));
        return true;
    }
    return QTableView::event(event);
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
    if (moveKey(event)) return;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        // Left and Right are handled here and not in moveKey(), so that in an open editor they
        // still move the text cursor.
        case Qt::Key_Left:
            stepColumn(-1);
            return;
        case Qt::Key_Right:
            stepColumn(1);
            return;
        case Qt::Key_Home:
        case Qt::Key_End:
            if (!control) break;
            moveRows(event->key() == Qt::Key_Home ? MoveHome : MoveEnd, event->modifiers());
            return;
        default:
            break;
    }
    if (event->key() == Qt::Key_F2) {
        openEditor();
        return;
    }
    if (opensList(event) || isTyping(event)) {
        // The key that opened the editor is sent on to it, so that typing 7 on a cell starts the
        // new text with 7 and F4 reaches the list. On a cell that cannot be edited the key is
        // dropped.
        if (openEditor()) QCoreApplication::sendEvent(editor_, event);
        return;
    }
    QTableView::keyPressEvent(event);
}

// Keys that leave the cell, the same with or without an editor open.
bool GridWidget::moveKey(QKeyEvent* event) {
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            enter();
            return true;
        case Qt::Key_Up:
            moveRows(MoveUp, event->modifiers());
            return true;
        case Qt::Key_Down:
            // Alt+Down opens a list, so it is passed on to the grid's other keys or to the open
            // field.
            if (alt) return false;
            moveRows(MoveDown, event->modifiers());
            return true;
        case Qt::Key_PageUp:
            moveRows(MovePageUp, event->modifiers());
            return true;
        case Qt::Key_PageDown:
            moveRows(MovePageDown, event->modifiers());
            return true;
        default:
            return false;
    }
}

// Keys of the open editor: the moves above, Tab, and Esc to drop the typed text.
bool GridWidget::editKey(QKeyEvent* event) {
    if (isTabKey(event)) {
        tab(isForwardTab(event));
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        // Nothing is committed, and the cell shows the store's text again.
        closeEditor();
        return true;
    }
    return moveKey(event);
}

void GridWidget::tab(bool forward) {
    // A refused text keeps the user in the field, so no move follows.
    if (!finishEdit()) return;
    const QList<int> order = tabColumns(store_);
    const TabStep step = tabStep(order, host_.currentColumn(), forward);
    // A wrapped step goes on to the next row, or to the one before when going backward; otherwise
    // the row stays. If there is no such row, or no column to stop at, the focus leaves the grid.
    const int row = neighbour(step.wrapped ? (forward ? 1 : -1) : 0);
    if (order.isEmpty() || row < 1) {
        focusNextPrevChild(forward);
        return;
    }
    goTo(row, step.column);
    openEditor();
}

void GridWidget::enter() {
    if (!finishEdit()) return;
    // The column stays the same and no editor is opened. On the last row the text is stored and
    // the current cell stays.
    if (const int row = neighbour(1); row > 0) goTo(row, host_.currentColumn());
}

// The store's row shown `step` rows from the current one, 0 past either end.
int GridWidget::neighbour(int step) const {
    const qsizetype at = shown_.shownAt(host_.currentRow());
    // A current row that the filter hides has no neighbours either.
    return at < 0 ? 0 : shown_.storeRow(at + step);
}

QModelIndex GridWidget::cellAt(int row, int column) const {
    // The row is the store's, the column counts from 0. A row that is not shown gives an invalid
    // index.
    return model_->index(int(shown_.shownAt(row)), column);
}

void GridWidget::moveRows(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (!finishEdit() || host_.currentRow() < 1) return;
    // Qt works out the target from its own current index, which showCurrent() keeps on the host's
    // row. Its row alone is used, so the host's column is kept. The totals line has no store row,
    // so a move onto it is ignored.
    const QModelIndex target = moveCursor(action, modifiers);
    if (const int row = shown_.storeRow(target.row()); target.isValid() && row > 0)
        goTo(row, host_.currentColumn());
}

void GridWidget::stepColumn(int delta) {
    if (!finishEdit() || host_.currentRow() < 1) return;
    // Hidden columns are skipped: with column 2 hidden, Right goes from 1 to 3. There is no
    // wrapping, so at either end nothing happens.
    for (int c = host_.currentColumn() + delta; c >= 1 && c <= model_->columnCount(); c += delta) {
        if (isColumnHidden(c - 1)) continue;
        goTo(host_.currentRow(), c);
        return;
    }
}

void GridWidget::goTo(int row, int column) {
    // The view does not set its own current index here; that is left to showCurrent().
    host_.moveCurrent(row, column);
}

// Opens the editor over the current cell (or gives it the focus again).
bool GridWidget::openEditor() {
    const int row = host_.currentRow();
    const int column = host_.currentColumn();
    // Callers learn from false that there is no editor to send an event to.
    if (row < 1 || row > store_.rowCount() || !store_.isEditable(column)) return false;
    if (editor_) {
        editor_->setFocus();
        return true;
    }
    // As a child of the viewport the field shares the coordinates of visualRect() and is clipped
    // at the header.
    editor_ = createField(store_.definition().columns.at(column - 1), column, host_, viewport());
    QPalette colours = editor_->palette();
    colours.setColor(QPalette::Base, palette().color(QPalette::Base));
    editor_->setPalette(colours);
    // Keys reach editKey() before the field, which is how Enter, Tab and the row moves work while
    // typing.
    editor_->installEventFilter(this);
    // An entry picked from the list is handed to the host at once, without waiting for the cell to
    // be left.
    if (auto* list = qobject_cast<DropDownField*>(editor_))
        connect(list, &DropDownField::chosen, this,
                [this](const QString& data) { host_.commitChoice(data); });
    editor_->beginEdit(store_.editText(row, column), store_.displayText(row, column));
    placeEditor();
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    return true;
}

// Stores the typed text and closes the editor; a refused text keeps it open.
bool GridWidget::finishEdit() {
    if (!editor_) return true;
    // Committing runs the host's code, which may close this editor or delete the grid. Both are
    // checked before a member is touched again.
    QPointer<GridWidget> alive(this);
    FieldEditor* editor = editor_;
    if (!host_.commitEdit(*editor)) {
        if (alive && editor_ == editor) editor->setFocus();
        return false;
    }
    // False also covers a grid that is gone, so callers must return at once when they get it.
    if (!alive) return false;
    closeEditor();
    return true;
}

void GridWidget::closeEditor() {
    if (!editor_) return;
    // Cleared first, so that events set off by hiding the field find no open editor.
    FieldEditor* editor = std::exchange(editor_, nullptr);
    // Read before hiding, since a hidden widget loses the focus; the grid then takes it over and
    // the keys go on working.
    const bool hadFocus = editor->hasFocus();
    editor->removeEventFilter(this);
    editor->disconnect(this);
    editor->hide();
    // Deleted later because this may run inside the field's own key event, as with Esc.
    editor->deleteLater();
    if (hadFocus) setFocus();
}

void GridWidget::placeEditor() {
    if (!editor_) return;
    const int column = host_.currentColumn() - 1;
    const QModelIndex cell = cellAt(host_.currentRow(), column);
    editor_->setGeometry(columns_.fieldRect(visualRect(cell), column));
}

void GridWidget::inputMethodEvent(QInputMethodEvent* event) {
    // Finished text opens the editor and goes into it, like a typed key. Text still being composed
    // goes to the base class.
    if (!event->commitString().isEmpty() && openEditor()) {
        QCoreApplication::sendEvent(editor_, event);
        return;
    }
    QTableView::inputMethodEvent(event);
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
    // The text is settled before the position is looked up, because storing it can change which
    // rows are shown and in what order.
    if (!finishEdit()) return;
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    // The totals line lies at or past the count of shown rows, so a click there is reported like
    // one on empty space: row 0, with the column if there is one.
    if (!index.isValid() || index.row() >= shown_.count()) {
        const int column = columnAt(at.x());
        host_.clickedAt(0, column >= 0 ? column + 1 : 0);
        return;
    }
    const int row = shown_.storeRow(index.row());
    const int column = index.column() + 1;
    // The cell becomes current before the editor opens, as openEditor() works on the host's
    // current cell. Other buttons move there without opening it.
    goTo(row, column);
    if (event->button() == Qt::LeftButton) openEditor();
    host_.clickedAt(row, column);
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

bool GridWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress)
        return editKey(static_cast<QKeyEvent*>(event));
    return QTableView::eventFilter(watched, event);
}

void GridWidget::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Placed from the cell's new position once the base class has scrolled.
    placeEditor();
}

void GridWidget::updateGeometries() {
    QTableView::updateGeometries();
    // Reached when sections or the viewport change size, so the field keeps to its cell while a
    // column is dragged.
    placeEditor();
}

// A click on a label sorts on its column, a second click the other way round.
void GridWidget::labelPressed(int section) {
    if (!finishEdit()) return;
    host_.clickedAt(0, section >= 0 ? section + 1 : 0);
    if (section < 0) return;
    const int column = section + 1;
    // Ascending unless the rows already are in ascending order of this column: three presses on
    // one label give ascending, descending, ascending.
    shown_.sortBy(column, shown_.sortColumn() != column || !shown_.ascending());
}

// Only selectrow highlights a row; neither a click nor a key selects on its own.
QItemSelectionModel::SelectionFlags GridWidget::selectionCommand(const QModelIndex&,
                                                                 const QEvent*) const {
    return QItemSelectionModel::NoUpdate;
}

// The highlight is the selection assistive technology reads.
void GridWidget::mirrorHighlight(const QModelIndex& first, const QModelIndex& last,
                                 const QList<int>& roles) {
    // Signals about texts carry other roles or none, so they end here and the selection is
    // rewritten on highlight changes alone.
    if (!roles.contains(Qt::BackgroundRole)) return;
    const int lastColumn = model_->columnCount() - 1;
    for (int row = first.row(); row <= last.row(); ++row) {
        // The totals line has no store row to ask the selection about.
        if (row == model_->summaryRow()) continue;
        // The whole row is selected or deselected, hidden columns included, to match selection by
        // rows.
        const QItemSelection cells(model_->index(row, 0), model_->index(row, lastColumn));
        selectionModel()->select(cells, selection_.contains(shown_.storeRow(row))
                                            ? QItemSelectionModel::Select
                                            : QItemSelectionModel::Deselect);
    }
}

}  // namespace pelx
