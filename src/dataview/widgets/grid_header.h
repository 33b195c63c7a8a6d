#pragma once

#include "dataview/core/view_definition.h"

#include <QHeaderView>

namespace pelx {

// The header band of a grid: one label per column, centred and exactly as wide
// as its column, drawn flat (transparent, borderless) or raised (3-D on the
// button face) as the view says. A press on the band is reported, section -1
// beyond the last column.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(const ViewDef& definition, QWidget* parent);

signals:
    void labelPressed(int section);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRect labelRect(const QRect& section) const;

    LabelStyle style_;
    QColor background_;
    int labelTop_;
    int labelHeight_;
};

}  // namespace pelx
