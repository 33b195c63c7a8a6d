#include "dataview/widgets/grid_header.h"

#include "dataview/widgets/view_style.h"
#include "ui/window_units.h"

#include <qdrawutil.h>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace pelx {
namespace {

// Labels are 60 units high, 8 units below the top of the band.
constexpr int kLabelTop = 8;
constexpr int kLabelHeight = 60;

}  // namespace

GridHeader::GridHeader(const ViewDef& definition, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent),
      style_(definition.labelStyle),
      background_(backgroundColor(definition.background, palette())),
      labelTop_(unitsToPixelsY(kLabelTop)),
      labelHeight_(unitsToPixelsY(kLabelHeight)) {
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

QRect GridHeader::labelRect(const QRect& section) const {
    const int height = qMin(labelHeight_, section.height() - labelTop_);
    return QRect(section.left(), section.top() + labelTop_, section.width(), qMax(height, 1));
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, background_);
    const QRect label = labelRect(rect);
    if (style_ == LabelStyle::Raised) {
        const QPalette face = QGuiApplication::palette();
        qDrawWinButton(painter, label, face, false, &face.brush(QPalette::Button));
    }
    painter->setFont(viewFont());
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
