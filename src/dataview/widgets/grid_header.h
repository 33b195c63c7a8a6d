#pragma once

#include "dataview/core/view_definition.h"
#include "dataview/widgets/grid_columns.h"

#include <QHeaderView>

namespace pelx {

// The header band of a grid: one label per column, centred, exactly above its
// column's field and as wide, drawn flat (transparent, borderless) or raised (3-D on the
// button face) as the view says. A press on the band is reported, section -1
// beyond the last column.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(const ViewDef& definition, const GridColumns& columns, QWidget* parent);

signals:
    void labelPressed(int section);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const GridColumns& columns_;
    LabelStyle style_;
    QColor background_;
};

}  // namespace pelx
