/*
 * Paints the label band of the grid and sorts mouse presses into two kinds: width drags, left to
 * QHeaderView, and label presses, sent out as a signal. Label rectangles come from the shared
 * GridColumns and texts from the model's header data. edgeAt() makes the choice on a press, and
 * dragged_ carries it to the release. The sort arrow follows the header's sort indicator, which
 * the grid sets.
 */
#include "dataview/widgets/grid_header.h"

#include "dataview/widgets/view_style.h"
#include "ui/window_units.h"

#include <qdrawutil.h>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <utility>

namespace pelx {

GridHeader::GridHeader(const ViewDef& definition, const GridColumns& columns, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent),
      columns_(columns),
      style_(definition.labelStyle),
      background_(backgroundColor(definition.background, palette())) {
    setFont(viewFont());
    setFixedHeight(unitsToPixelsY(definition.headerHeight));
    setSectionResizeMode(QHeaderView::Interactive);
    setSectionsClickable(true);
    setHighlightSections(false);
    // The band beyond the last section is not drawn by paintSection(), so it gets the same colour
    // through the palette.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background_);
    colours.setColor(QPalette::Base, background_);
    colours.setColor(QPalette::Button, background_);
    setPalette(colours);
    setAutoFillBackground(true);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, background_);
    const QRect label = columns_.labelRect(rect, logicalIndex);
    if (style_ == LabelStyle::Raised) {
        // The header's own palette has the background colour as its Button role, so the raised
        // face is taken from the application's palette.
        const QPalette face = QGuiApplication::palette();
        qDrawWinButton(painter, label, face, false, &face.brush(QPalette::Button));
    }
    painter->setFont(font());
    painter->setPen(QGuiApplication::palette().color(QPalette::WindowText));
    QRect text = label;
    if (sortIndicatorSection() == logicalIndex) text = paintSortArrow(painter, label);
    painter->drawText(
        text, Qt::AlignCenter,
        painter->fontMetrics().elidedText(labelText(logicalIndex), Qt::ElideRight, text.width()));
    painter->restore();
}

// The arrow at the right end of the label (up: ascending); the rest of the label
// is left for its text.
QRect GridHeader::paintSortArrow(QPainter* painter, const QRect& label) const {
    // With a label 24 pixels high and a font 16 high the arrow is 8 pixels in size, and the text
    // loses 12 pixels on the right: the arrow and 4 pixels of space.
    const int size = qMin(label.height() / 2, fontMetrics().height() / 2);
    QStyleOptionHeader option;
    option.initFrom(this);
    option.rect = QRect(label.right() - size - 2, label.center().y() - size / 2, size, size);
    option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder
                               ? QStyleOptionHeader::SortUp
                               : QStyleOptionHeader::SortDown;
    style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, painter, this);
    return label.adjusted(0, 0, -(size + 4), 0);
}

QString GridHeader::labelText(int section) const {
    return model() ? model()->headerData(section, Qt::Horizontal).toString() : QString();
}

// A label cut off by its column's width shows whole as a tooltip.
bool GridHeader::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QHeaderView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // Beyond the last section the index is -1; the text is then empty and a tooltip still open is
    // hidden.
    const int section = logicalIndexAt(help->pos());
    const QRect label = columns_.labelRect(
        QRect(sectionViewportPosition(section), 0, sectionSize(section), height()), section);
    const QString text = section >= 0 ? labelText(section) : QString();
    if (fontMetrics().horizontalAdvance(text) > label.width())
        QToolTip::showText(help->globalPos(), text, this, label);
    else
        QToolTip::hideText();
    return true;
}

// The column whose right edge is within the grip margin of `x` (as the header
// itself finds it, skipping hidden columns), -1 when none is.
int GridHeader::edgeAt(int x) const {
    const int at = logicalIndexAt(x);
    if (at < 0) return -1;
    // With a margin of 4, a section from 100 and 80 wide answers for itself from 177 on, for the
    // visible column before it from 100 to 103, and with -1 in between.
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    const int left = sectionViewportPosition(at);
    if (x > left + sectionSize(at) - grip) return at;
    if (x >= left + grip) return -1;
    for (int visual = visualIndex(at) - 1; visual >= 0; --visual)
        if (!isSectionHidden(logicalIndex(visual))) return logicalIndex(visual);
    return -1;
}

// A press on a column's right edge drags its width; anywhere else it is a press
// on the band.
void GridHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Kept until the release, since the pointer may be far from the edge by then.
    dragged_ = edgeAt(event->position().toPoint().x());
    if (dragged_ >= 0) {
        QHeaderView::mousePressEvent(event);
        return;
    }
    emit labelPressed(logicalIndexAt(event->position().toPoint()));
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event) {
    QHeaderView::mouseReleaseEvent(event);
    // The base class finishes the resize first, so receivers read the final width. The member is
    // back at -1 before the signal goes out.
    if (dragged_ >= 0) emit widthDragged(std::exchange(dragged_, -1));
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    // Not passed on, because the base class would report a double click on the handle, which a
    // table view answers by fitting the column to its contents.
    event->accept();
}

}  // namespace pelx
