#pragma once

#include "dataview/core/report_columns.h"
#include "dataview/core/report_data.h"
#include "dataview/widgets/print_pages.h"

#include <QList>

namespace pelx {

// A grouped report on paper as on screen: each page with the page header at
// its top (title, date, labels and bars) and the page footer ("Page n of m") at
// its bottom, the group headers, rows, subtotals and grand totals between; its
// columns as wide as `columns` has them.
class ReportPages : public PrintPages {
public:
    ReportPages(const ReportData& report, ReportColumns columns);

    double contentWidth() const override;
    int layOut(QSizeF page) override;
    void paint(QPainter& painter, int page) const override;
    qsizetype linesThrough(int page) const override;

private:
    double bandHeight(BandKind kind) const;
    double paintLine(QPainter& painter, const ReportLine& line, double y, int page) const;

    const ReportData& report_;
    ReportColumns columns_;
    QList<ReportLine> lines_;
    QList<int> pageStarts_{0};
    double pageHeight_ = 0;
};

}  // namespace pelx
