#pragma once

#include "dataview/widgets/print_pages.h"

#include <memory>

namespace pelx {

// One printout of two: the pages of `first`, then those of `then`, laid out on
// the same paper.
class PageSequence : public PrintPages {
public:
    PageSequence(std::unique_ptr<PrintPages> first, std::unique_ptr<PrintPages> then);

    double contentWidth() const override;
    int layOut(QSizeF page) override;
    void paint(QPainter& painter, int page) const override;
    qsizetype linesThrough(int page) const override;

private:
    std::unique_ptr<PrintPages> first_;
    std::unique_ptr<PrintPages> then_;
    int firstCount_ = 0;
};

}  // namespace pelx
