#pragma once

#include "dataview/core/view_definition.h"
#include "dataview/widgets/grid_columns.h"

#include <QHeaderView>

namespace pelx {

// The header band of a grid: one label per column, centred, exactly above its
// column's field and as wide, drawn flat (transparent, borderless) or raised (3-D on the
// button face) as the view says. A press on the band is reported, section -1
// beyond the last column; a press on a column's right edge drags its width
// instead, and the column is reported once the button is released. A label cut
// off by its column's width ends in "…" and shows whole as a tooltip. The
// column the rows are sorted on (the sort indicator) has an arrow in its label.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(const ViewDef& definition, const GridColumns& columns, QWidget* parent);

signals:
    void labelPressed(int section);
    void widthDragged(int section);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int edgeAt(int x) const;
    QString labelText(int section) const;
    QRect paintSortArrow(QPainter* painter, const QRect& label) const;

    const GridColumns& columns_;
    int dragged_ = -1;  // the column whose width is being dragged
    LabelStyle style_;
    QColor background_;
};

}  // namespace pelx
