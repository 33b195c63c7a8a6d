#include "dataview/widgets/grid_header.h"

#include "dataview/widgets/view_style.h"
#include "ui/window_units.h"

#include <qdrawutil.h>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace pelx {

GridHeader::GridHeader(const ViewDef& definition, const GridColumns& columns, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent),
      columns_(columns),
      style_(definition.labelStyle),
      background_(backgroundColor(definition.background, palette())) {
    setFont(viewFont());
    setFixedHeight(unitsToPixelsY(definition.headerHeight));
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(true);
    setHighlightSections(false);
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
        const QPalette face = QGuiApplication::palette();
        qDrawWinButton(painter, label, face, false, &face.brush(QPalette::Button));
    }
    painter->setFont(font());
    painter->setPen(QGuiApplication::palette().color(QPalette::WindowText));
    const QString text =
        model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    painter->drawText(label, Qt::AlignCenter, text);
    painter->restore();
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit labelPressed(logicalIndexAt(event->position().toPoint()));
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace pelx
