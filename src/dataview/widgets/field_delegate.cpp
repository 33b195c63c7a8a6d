/*
 * Paints grid cells inside the field rectangle that GridColumns works out, and offers a tooltip
 * for text that does not fit there. paint() and isCut() both take their rectangle from
 * fieldOption(), so the width measured is the width drawn in. helpEvent() asks isCut() before it
 * shows anything.
 */
#include "dataview/widgets/field_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace pelx {

// The columns are held by reference and must outlive the delegate.
FieldDelegate::FieldDelegate(const GridColumns& columns, QObject* parent)
    : QStyledItemDelegate(parent), columns_(columns) {}

QStyleOptionViewItem FieldDelegate::fieldOption(const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const {
    QStyleOptionViewItem field = option;
    field.rect = columns_.fieldRect(option.rect, index.column());
    // The model colours a highlighted row itself, within the field only.
    field.state &= ~QStyle::State_Selected;
    return field;
}

void FieldDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, fieldOption(option, index), index);
}

// As the style lays out the text of an item: within the text rectangle, less a
// margin on either side.
bool FieldDelegate::isCut(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem field = fieldOption(option, index);
    // This fills in the item's text and font from the model; the measuring below depends on both.
    initStyleOption(&field, index);
    if (field.text.isEmpty()) return false;
    const QWidget* widget = field.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &field, widget);
    // With a style margin of 2 this gives 3 on each side, so a text rectangle of 100 pixels holds
    // 94, and a text 95 wide counts as cut.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return field.fontMetrics.horizontalAdvance(field.text) > text.width() - 2 * margin;
}

bool FieldDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                              const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // A text that fits also takes down a tooltip left from another cell.
    if (isCut(option, index))
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view,
                           option.rect);
    else
        QToolTip::hideText();
    // The event counts as handled either way, so the base class does not show a tooltip of its
    // own.
    return true;
}

}  // namespace pelx
