#pragma once

#include "dataview/core/report_columns.h"
#include "dataview/core/report_data.h"
#include "dataview/widgets/view_surface.h"

#include <QAbstractScrollArea>
#include <QList>

class QLabel;

namespace pelx {

class ShownRows;

// The grouped layout: the report's lines band by band, in pages as high as the
// control, each page with the page header at its top and the page footer at its
// bottom. One page shows at a time; the vertical scroll bar, PageUp/PageDown and
// Ctrl+Home/Ctrl+End turn the pages. Every item is a label of its own, so that
// assistive technology reads each cell, and each line carries its whole text.
// Nothing can be typed into. A column's width is dragged at the right edge of its
// label in the page header, and remembered for the view. A click on a label sorts
// the rows on its column, again the other way round: the rows within each group,
// or the groups on the group's column; the label then ends in an arrow.
class ReportWidget : public QAbstractScrollArea, public ViewSurface {
    Q_OBJECT
public:
    ReportWidget(EditHost& host, ShownRows& shown, QWidget* parent);

    int page() const { return page_ + 1; }
    int pageCount() const { return int(pageStarts_.size()); }
    // The lines of the page shown, each as the texts of its items (bars left out).
    QList<QStringList> shownLines() const;

    QWidget* widget() override { return this; }
    void showCurrent() override;
    void focusCurrent() override;
    FieldEditor* activeEditor() const override { return nullptr; }
    void dropEdit() override {}
    void columnChanged(int) override { rebuild(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void rebuild();
    void showPage(int page);
    void placePage();
    int bandHeight(BandKind kind) const;
    int addLine(QWidget* page, const ReportLine& line, int y);
    QString edgeAt(QPoint at) const;
    QString labelAt(QPoint at) const;
    void showSortState(QLabel& label, const BandItem& item) const;

    EditHost& host_;
    ShownRows& rows_;
    ReportData data_;
    QList<ReportLine> lines_;
    QList<int> pageStarts_{0};
    int page_ = 0;
    int firstShownLine_ = 0;
    QWidget* pageWidget_ = nullptr;
    QList<QStringList> shown_;
    ReportColumns columns_;
    struct Drag {
        QString column;  // empty: no width is being dragged
        int x = 0;       // where the press was
        int width = 0;   // the column's width then
    } drag_;
    QString pressedLabel_;  // the column whose label a press is on
};

}  // namespace pelx
