/*
 * Shows one row of a store as a card of fields laid out by the view definition, with at most one
 * field being edited. The host is asked for the current row and column and accepts the text; this
 * widget only remembers, in editing_, that the current column is being edited. A field that gains
 * the focus starts an edit through fieldFocused(), and leaving it by Tab, click or change of card
 * goes through finishEdit(), which commits first. The fields' events arrive in eventFilter(),
 * changes to the data through followStore().
 */
#include "dataview/widgets/freeform_widget.h"

#include "dataview/core/data_store.h"
#include "dataview/widgets/drop_down_field.h"
#include "dataview/widgets/field_factory.h"
#include "dataview/widgets/tab_order.h"
#include "dataview/widgets/view_style.h"
#include "ui/sheet_focus.h"
#include "ui/window_units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace pelx {
namespace {

constexpr int kCardMargin = 4;

}  // namespace

FreeformWidget::FreeformWidget(EditHost& host, QWidget* parent)
    : QScrollArea(parent), host_(host), store_(host.store()), card_(new QWidget) {
    build();
    followStore();
}

void FreeformWidget::build() {
    const ViewDef& definition = store_.definition();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, backgroundColor(definition.background, colours));
    card_->setPalette(colours);
    card_->setAutoFillBackground(true);
    card_->installEventFilter(this);
    // Both lists are indexed by column number less 1. A hidden column leaves nullptr in them, so
    // readers must check.
    fields_.fill(nullptr, definition.columns.size());
    labels_.fill(nullptr, definition.columns.size());
    // The card starts at the detail height and grows with what reaches beyond it: a height of 100
    // and a field ending at 120 give 120.
    QRect extent(0, 0, 1, unitsToPixelsY(definition.detailHeight));
    for (int c = 1; c <= definition.columns.size(); ++c) {
        addColumn(c);
        if (fields_.at(c - 1)) extent |= fields_.at(c - 1)->geometry();
        if (labels_.at(c - 1)) extent |= labels_.at(c - 1)->geometry();
    }
    card_->resize(extent.width() + kCardMargin, extent.height());
    // The scroll area takes ownership of the card here and leaves it at the size just set.
    setWidget(card_);
    setFrameShape(QFrame::NoFrame);
    // A card is drawn whole, as its window sizes it; the card follows the focus.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    viewport()->setPalette(colours);
    viewport()->setAutoFillBackground(true);
}

void FreeformWidget::addColumn(int column) {
    const ColumnDef& def = store_.definition().columns.at(column - 1);
    if (!def.visible) return;
    FieldEditor* field = createField(def, column, host_, card_);
    field->setBorder(def.border);
    field->setGeometry(pixelRect(def.field));
    field->installEventFilter(this);
    // A choice from the list goes straight to the host, without waiting for the edit to end.
    if (auto* list = qobject_cast<DropDownField*>(field))
        connect(list, &DropDownField::chosen, this,
                [this, column](const QString& data) { host_.commitChoice(data); });
    fields_[column - 1] = field;
    if (def.label.isEmpty() || def.labelRect.width <= 0) return;
    auto* label = new QLabel(def.label, card_);
    label->setObjectName(def.name + QStringLiteral("_t"));
    label->setFont(viewFont());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(pixelRect(def.labelRect));
    // With a buddy, an & in the label makes a shortcut that focuses the field.
    label->setBuddy(field);
    labels_[column - 1] = label;
}

// The edit ends with its row; while rows come and go before it the control
// keeps the current row, and the card shows it (showCurrent).
void FreeformWidget::followStore() {
    connect(&store_, &DataStore::rowRemoved, this, [this](int row) {
        // The typed text is dropped without a commit, as its row no longer exists.
        if (row == host_.currentRow()) dropEdit();
    });
    connect(&store_, &DataStore::itemSet, this, [this](int row, int column) {
        // Only the current row is on the card, so changes to other rows need no repaint.
        if (row != host_.currentRow() || !field(column)) return;
        if (isEditing(column))
            field(column)->itemSet(store_.editText(row, column), store_.displayText(row, column));
        else
            bindField(column);
    });
}

FieldEditor* FreeformWidget::field(int column) const {
    return column >= 1 && column <= fields_.size() ? fields_.at(column - 1) : nullptr;
}

QLabel* FreeformWidget::label(int column) const {
    return column >= 1 && column <= labels_.size() ? labels_.at(column - 1) : nullptr;
}

// Returns 0 for an object that is not one of the fields.
int FreeformWidget::columnOf(QObject* watched) const {
    for (int c = 0; c < fields_.size(); ++c)
        if (fields_.at(c) == watched) return c + 1;
    return 0;
}

bool FreeformWidget::focusInside() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && card_->isAncestorOf(focus);
}

// The flag means whichever column is current, so an edit has to end before the host moves to
// another column; otherwise the flag would point at the wrong field.
bool FreeformWidget::isEditing(int column) const {
    return editing_ && column == host_.currentColumn();
}

void FreeformWidget::showCurrent() {
    for (int c = 1; c <= fields_.size(); ++c) bindField(c);
    // The focus is set only if it is already on the card, so a new row does not pull it away from
    // another control.
    if (focusInside()) focusCurrent();
}

void FreeformWidget::focusCurrent() {
    FieldEditor* current = field(host_.currentColumn());
    if (!current) return;
    // Setting the focus on a field that has it sends no FocusIn, so the handler is called directly
    // to start the edit.
    if (current->hasFocus())
        fieldFocused(host_.currentColumn(), Qt::OtherFocusReason);
    else
        current->setFocus(Qt::OtherFocusReason);
}

FieldEditor* FreeformWidget::activeEditor() const {
    return editing_ ? field(host_.currentColumn()) : nullptr;
}

void FreeformWidget::dropEdit() {
    // The flag is cleared before the call because bindField() leaves a field alone while it is
    // being edited.
    if (std::exchange(editing_, false)) bindField(host_.currentColumn());
}

// Brings one field up to date with its column: a field at rest is bound anew, an edit ends without
// a commit if the column is no longer editable, and otherwise typed text is kept.
void FreeformWidget::columnChanged(int column) {
    FieldEditor* changed = field(column);
    if (!changed) return;
    const int row = host_.currentRow();
    if (!isEditing(column))
        bindField(column);
    else if (!store_.isEditable(column))
        dropEdit();
    else
        changed->itemSet(store_.editText(row, column), store_.displayText(row, column));
}

void FreeformWidget::bindField(int column) {
    FieldEditor* shown = field(column);
    if (!shown || isEditing(column)) return;
    const int row = host_.currentRow();
    // A row below 1 means there is no current row: the field is then blank and not editable.
    shown->showValue(row > 0 ? store_.displayText(row, column) : QString());
    const bool editable = row > 0 && store_.isEditable(column);
    // A field that cannot be edited can still be clicked, but Qt's own Tab order passes it by.
    shown->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
}

// A field took the focus: the field being edited gives up its text first. When
// the focus only comes back with the window (after a message box, a closed list),
// the field being edited keeps it.
void FreeformWidget::fieldFocused(int column, Qt::FocusReason reason) {
    // Focus coming back to the field under edit must not restart the edit, which would discard
    // typed text.
    if (isEditing(column)) return;
    if (editing_) {
        const bool moved = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (!moved || !finishEdit()) {
            if (FieldEditor* editing = activeEditor()) editing->setFocus();
            return;
        }
    }
    const int row = host_.currentRow();
    if (column != host_.currentColumn()) host_.moveCurrent(row, column);
    // The edit is checked once more because moving the current column can lead back here through
    // focusCurrent() and start it already.
    if (row < 1 || !store_.isEditable(column) || isEditing(column)) return;
    editing_ = true;
    field(column)->beginEdit(store_.editText(row, column), store_.displayText(row, column));
}

bool FreeformWidget::finishEdit() {
    FieldEditor* editor = activeEditor();
    if (!editor) return true;
    QPointer<FreeformWidget> alive(this);
    // The host may refuse the text, and its code may also delete this widget, so dropEdit() runs
    // only after both checks.
    if (!host_.commitEdit(*editor)) return false;
    if (!alive) return false;
    dropEdit();
    return true;
}

bool FreeformWidget::fieldKey(int column, QKeyEvent* event) {
    if (event->modifiers() == Qt::ControlModifier &&
        (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        // In an empty store Ctrl+End asks for card 0, which goToCard() ignores.
        goToCard(event->key() == Qt::Key_Home ? 1 : store_.rowCount());
        return true;
    }
    // Other Ctrl and Alt combinations stay with the field, so that copy, paste and shortcuts work.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Qt reports Shift+Tab as Backtab; a Tab that carries Shift is treated as backward
            // too.
            tab(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter commits the text but, unlike finishEdit(), does not call dropEdit().
            if (isEditing(column)) host_.commitEdit(*field(column));
            return true;
        case Qt::Key_Escape:
            if (!isEditing(column)) return false;
            // Starting the edit again puts the store's text back over what was typed. Outside an
            // edit Escape is passed on.
            field(column)->beginEdit(store_.editText(host_.currentRow(), column),
                                     store_.displayText(host_.currentRow(), column));
            return true;
        case Qt::Key_PageUp:
            page(-1);
            return true;
        case Qt::Key_PageDown:
            page(1);
            return true;
        default:
            return false;
    }
}

void FreeformWidget::tab(bool forward) {
    if (!finishEdit()) {
        if (FieldEditor* editing = activeEditor()) editing->setFocus();
        return;
    }
    const QList<int> order = tabColumns(store_);
    const TabStep step = tabStep(order, host_.currentColumn(), forward);
    // A step that wraps has run past either end of the order, so the focus leaves the card instead
    // of circling within it.
    if (order.isEmpty() || host_.currentRow() < 1 || step.wrapped) {
        leaveCard(forward);
        return;
    }
    host_.moveCurrent(host_.currentRow(), step.column);
}

// Past the first or the last card, to it.
void FreeformWidget::page(int delta) {
    // On card 4 of 5, a step of 2 gives 5. With no rows the result is 1, which goToCard() refuses
    // as beyond the row count.
    goToCard(qMax(1, qMin(store_.rowCount(), host_.currentRow() + delta)));
}

// The text being edited is accepted first; when it is refused the card stays.
void FreeformWidget::goToCard(int row) {
    // Staying on the same card returns before finishEdit(), so Page Down on the last card leaves
    // the edit open.
    if (row < 1 || row > store_.rowCount() || row == host_.currentRow()) return;
    if (!finishEdit()) return;
    host_.moveCurrent(row, host_.currentColumn());
}

// Past the last field the focus goes on to the sheet's next control.
void FreeformWidget::leaveCard(bool forward) {
    QWidget* from = QApplication::focusWidget();
    if (!from) return;
    if (QWidget* next = nextTabStop(from, forward, this))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool FreeformWidget::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over a field turns the cards, as over the card itself.
    if (event->type() == QEvent::Wheel && (watched == card_ || columnOf(watched))) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    if (watched == card_) {
        // Column 0 stands for a click on the card beside its fields.
        if (event->type() == QEvent::MouseButtonPress) host_.clickedAt(host_.currentRow(), 0);
        return false;
    }
    const int column = columnOf(watched);
    if (!column) return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            // The filter sees the event before the field does; returning false lets the field
            // handle it as well.
            fieldFocused(column, static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::KeyPress:
            return fieldKey(column, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
            host_.clickedAt(host_.currentRow(), column);
            return false;
        default:
            return false;
    }
}

// Keys the fields leave alone (Up, Down, Home, End ...) would scroll the card
// under its fields: they go on to the window instead.
void FreeformWidget::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

// The wheel turns the cards, one a notch (a touchpad's small steps add up to
// notches) and never scrolls the card under its fields.
void FreeformWidget::wheelEvent(QWheelEvent* event) {
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    wheelTurned_ += event->angleDelta().y();
    // Steps of 50, 50 and 50 against a notch of 120 make one notch and leave 30 for the next
    // event. Division rounds toward zero, so turning the other way works alike.
    const int notches = wheelTurned_ / kNotch;
    wheelTurned_ -= notches * kNotch;
    // A positive delta means the wheel was turned away from the user, which goes to an earlier
    // card.
    if (notches != 0) page(-notches);
    event->accept();
}

void FreeformWidget::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    // The focus policy keeps Tab and clicks from landing on the scroll area itself, so focus set
    // on it by code is handed to the current field.
    focusCurrent();
}

}  // namespace pelx
