/*
 * Joins two sets of pages into one run. layOut() records how many pages the first set takes, and
 * painting and line counts use that number to pick a set, so layOut() has to come first.
 */
#include "dataview/widgets/page_sequence.h"

#include <algorithm>

namespace pelx {

PageSequence::PageSequence(std::unique_ptr<PrintPages> first, std::unique_ptr<PrintPages> then)
    : first_(std::move(first)), then_(std::move(then)) {}

double PageSequence::contentWidth() const {
    return std::max(first_->contentWidth(), then_->contentWidth());
}

int PageSequence::layOut(QSizeF page) {
    firstCount_ = first_->layOut(page);
    return firstCount_ + then_->layOut(page);
}

void PageSequence::paint(QPainter& painter, int page) const {
    if (page < firstCount_)
        first_->paint(painter, page);
    else
        then_->paint(painter, page - firstCount_);
}

qsizetype PageSequence::linesThrough(int page) const {
    if (page < firstCount_) return first_->linesThrough(page);
    // The second set counts from its own start, so the first set's lines are added.
    const qsizetype before = firstCount_ > 0 ? first_->linesThrough(firstCount_ - 1) : 0;
    return before + then_->linesThrough(page - firstCount_);
}

}  // namespace pelx
