/*
 * Presents a list of several columns as one item per row. The proxy model narrows its source to
 * one column and keeps the pixel layout; the delegate asks it for that layout and for each text,
 * and draws them side by side. The accessible text of a line with several columns comes from the
 * same lookup, so it matches what is drawn.
 */
#include "dataview/widgets/choice_rows.h"

#include <QApplication>
#include <QPainter>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr int kTextInset = 2;

}  // namespace

void ChoiceRows::setColumns(QList<ChoiceColumn> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

// Counts on the last column being the rightmost: left 120 and width 80 give 200.
int ChoiceRows::lineWidth() const {
    return columns_.isEmpty() ? 0 : columns_.last().left + columns_.last().width;
}

// Asks the source directly, as this model itself has only column 0.
QString ChoiceRows::text(int row, const ChoiceColumn& column) const {
    return sourceModel() ? sourceModel()->index(row, column.model).data().toString() : QString();
}

int ChoiceRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !sourceModel() ? 0 : 1;
}

QVariant ChoiceRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::AccessibleTextRole || columns_.size() < 2)
        return QIdentityProxyModel::data(index, role);
    QStringList texts;
    for (const ChoiceColumn& column : columns_) texts << text(index.row(), column);
    return texts.join(u' ');
}

// Keeps a reference to the rows, which must live as long as the delegate is used.
ChoiceDelegate::ChoiceDelegate(const ChoiceRows& rows, int lineHeight, QObject* parent)
    : QStyledItemDelegate(parent), rows_(rows), lineHeight_(lineHeight) {}

void ChoiceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    QStyleOptionViewItem line = option;
    initStyleOption(&line, index);
    line.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    // The style draws only the item's panel; the texts follow in the loop.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &line, painter, view);
    const bool current = option.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(current ? QPalette::HighlightedText : QPalette::Text));
    for (const ChoiceColumn& column : rows_.columns()) {
        // In a line at 0, a column at 100 that is 80 wide gets its text from 102 on, elided to 76
        // pixels.
        const QRect cell(option.rect.left() + column.left + kTextInset, option.rect.top(),
                         column.width - 2 * kTextInset, option.rect.height());
        const QString text = rows_.text(index.row(), column);
        painter->drawText(cell, int(column.alignment),
                          option.fontMetrics.elidedText(text, Qt::ElideRight, cell.width()));
    }
    painter->restore();
}

QSize ChoiceDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(rows_.lineWidth(), lineHeight_);
}

}  // namespace pelx
