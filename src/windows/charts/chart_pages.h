#pragma once

#include "dataview/widgets/print_pages.h"

namespace pelx {

class ChartSource;

// A window's chart on one page of its own, after the pages of its view.
class ChartPages : public PrintPages {
public:
    explicit ChartPages(const ChartSource& source) : source_(source) {}

    double contentWidth() const override;
    int layOut(QSizeF page) override;
    void paint(QPainter& painter, int page) const override;
    qsizetype linesThrough(int) const override { return 0; }

private:
    const ChartSource& source_;
    QSizeF page_;
};

}  // namespace pelx
