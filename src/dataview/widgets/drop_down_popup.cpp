/*
 * Shows the choices of a source in a popup window and reports the chosen index. open() prepares
 * model, columns and delegate, then sizes, places and shows the list before it selects the current
 * choice. Keys and clicks end in choose() or hide(), while typed characters go through
 * keyboardSearch(). onNoChoice_ separates a first line merely highlighted from one the user moved
 * to.
 */
#include "dataview/widgets/drop_down_popup.h"

#include "dataview/core/view_definition.h"
#include "dataview/widgets/choice_rows.h"
#include "dataview/widgets/choice_search.h"
#include "dataview/widgets/drop_down_source.h"
#include "dataview/widgets/view_style.h"
#include "ui/window_units.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace pelx {
namespace {

constexpr int kVisibleChoices = 10;
constexpr int kFixedValueLine = 88;  // a line of fixed values, as high as a grid row
constexpr int kBorder = 1;
constexpr int kSearchPauseMs = 1000;

// The list view's shown columns side by side at their widths; fixed values, or a
// list without a definition, fill the field's width.
QList<ChoiceColumn> choiceColumns(const DropDownSource& source, int fieldWidth) {
    const ViewDef* definition = source.listDefinition();
    if (!definition) return {ChoiceColumn{0, 0, fieldWidth}};
    QList<ChoiceColumn> columns;
    int left = 0;
    for (int c = 0; c < definition->columns.size(); ++c) {
        const ColumnDef& column = definition->columns.at(c);
        // Hidden columns take no space, but c still counts them: pixel widths 50, hidden, 70 give
        // column 0 at left 0 and column 2 at left 50.
        if (!column.visible) continue;
        const int width = unitsToPixelsX(column.width);
        columns << ChoiceColumn{c, left, width, fieldAlignment(column.alignment)};
        left += width;
    }
    return columns;
}

int lineHeight(const DropDownSource& source) {
    const ViewDef* definition = source.listDefinition();
    return unitsToPixelsY(definition ? definition->detailHeight : kFixedValueLine);
}

}  // namespace

DropDownPopup::DropDownPopup(QWidget* field)
    : QListView(field), field_(field), rows_(new ChoiceRows(this)) {
    setWindowFlags(Qt::Popup);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(kBorder);
    // A click on the field that closes the list must not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setFont(viewFont());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // All lines share one height, so the view need not measure each of them.
    setUniformItemSizes(true);
    setAccessibleName(field->accessibleName());
    connect(this, &QListView::clicked, this, [this](const QModelIndex& at) { choose(at.row()); });
}

void DropDownPopup::open(const DropDownSource& source, int current) {
    rows_->setSourceModel(source.model());
    // The frame takes a pixel on each side: in a field 120 wide, a single column gets 118.
    rows_->setColumns(choiceColumns(source, field_->width() - 2 * kBorder));
    setModel(rows_);
    // A reopened list starts a new search, even within a second of the last key.
    typed_.clear();
    QAbstractItemDelegate* previous = itemDelegate();
    setItemDelegate(new ChoiceDelegate(*rows_, lineHeight(source), this));
    // setItemDelegate() does not take ownership, so the replaced delegate is deleted here,
    // provided this view is its parent.
    if (previous && previous->parent() == this) previous->deleteLater();
    place(listSize(source));
    show();
    setFocus(Qt::PopupFocusReason);
    if (source.count() > 0) {
        setCurrentIndex(rows_->index(current >= 0 ? current : 0, 0));
        scrollTo(currentIndex());
    }
    // Must come after setCurrentIndex(), whose currentChanged() call resets the flag.
    onNoChoice_ = current < 0;
}

// Keys and the input method's words both come here.
void DropDownPopup::keyboardSearch(const QString& search) {
    // The timer restarts with each call, so the pause is measured from the last key: "a" and then
    // "b" 400 ms later search for "ab", but 1200 ms later for "b".
    if (!typing_.isValid() || typing_.hasExpired(kSearchPauseMs)) typed_.clear();
    typing_.start();
    typed_ += search;
    const int from = onNoChoice_ ? -1 : currentIndex().row();
    const int found = findChoice(typed_, from, rows_->rowCount(), [this](int row) {
        QStringList texts;
        for (const ChoiceColumn& column : rows_->columns()) texts << rows_->text(row, column);
        return texts;
    });
    // Without a match the current line stays, and the typed text is kept until the pause runs out.
    if (found < 0) return;
    setCurrentIndex(rows_->index(found, 0));
    scrollTo(currentIndex());
}

QSize DropDownPopup::listSize(const DropDownSource& source) const {
    // An empty list is still one line high: 0 choices give 1 line, 4 give 4 and 25 give 10.
    const int lines = qBound(1, source.count(), kVisibleChoices);
    int width = rows_->lineWidth();
    if (source.count() > kVisibleChoices)
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(qMax(width + 2 * kBorder, field_->width()),
                 lines * lineHeight(source) + 2 * kBorder);
}

void DropDownPopup::place(QSize size) {
    QPoint at = field_->mapToGlobal(QPoint(0, field_->height()));
    if (const QScreen* screen = field_->screen()) {
        const QRect area = screen->availableGeometry();
        // With a field 20 high at y = 1000, a list 202 high and a screen area ending at 1039, 1020
        // + 202 is too low, so the list moves up to 798.
        if (at.y() + size.height() > area.bottom())
            at.setY(field_->mapToGlobal(QPoint(0, 0)).y() - size.height());
        // Shifts a list wider than the room to its right leftwards, to keep its right edge on the
        // screen.
        at.setX(qMin(at.x(), area.right() - size.width()));
    }
    setGeometry(QRect(at, size));
}

void DropDownPopup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With no current line the row is -1, and choose() just closes the list.
            choose(currentIndex().row());
            return;
        case Qt::Key_Escape:
        case Qt::Key_F4:
            hide();
            return;
        case Qt::Key_Up:
            // Plain Up leaves the switch and moves the current line in the base class.
            if (!(event->modifiers() & Qt::AltModifier)) break;
            hide();
            return;
        default:
            break;
    }
    QListView::keyPressEvent(event);
}

void DropDownPopup::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    onNoChoice_ = false;
    QListView::currentChanged(current, previous);
}

void DropDownPopup::choose(int choice) {
    // Closed before the signal, so receivers of chosen() already find the list hidden.
    hide();
    if (choice >= 0) emit chosen(choice);
}

}  // namespace pelx
