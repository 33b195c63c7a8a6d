/*
 * Splits lines into pages by height, giving the index of each page's first line, and works out
 * which lines should stay with the next.
 */
#include "dataview/core/pagination.h"

namespace pelx {

QList<int> paginate(const QList<int>& lineHeights, int bodyHeight,
                    const QList<bool>& keepWithNext) {
    QList<int> starts{0};
    int used = 0;
    for (int i = 0; i < lineHeights.size(); ++i) {
        // An over-tall line opening a page stays there, avoiding an empty page.
        if (used > 0 && used + lineHeights.at(i) > bodyHeight) {
            int start = i;
            while (start > starts.last() && keepWithNext.value(start - 1)) --start;
            // If the whole page is kept together, break here instead.
            if (start == starts.last()) start = i;
            starts.append(start);
            used = 0;
            for (int moved = start; moved < i; ++moved) used += lineHeights.at(moved);
        }
        used += lineHeights.at(i);
    }
    return starts;
}

QList<bool> keptWithNext(const QList<ReportLine>& lines) {
    QList<bool> keep;
    keep.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Footer merely stands for "no next line".
        const BandKind next = i + 1 < lines.size() ? lines.at(i + 1).band : BandKind::Footer;
        keep << (lines.at(i).band == BandKind::GroupHeader || next == BandKind::GroupTrailer ||
                 next == BandKind::Summary);
    }
    return keep;
}

}  // namespace pelx
