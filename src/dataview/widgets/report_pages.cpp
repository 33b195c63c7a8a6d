/*
 * Turns a report's lines into printed pages. layOut() copies the lines, gives their band heights
 * to paginate() and keeps the index of the line each page starts with; linesThrough() and paint()
 * read those indexes, so they hold for the last layOut() only. The report is kept by reference and
 * must outlive the pages.
 */
#include "dataview/widgets/report_pages.h"

#include "dataview/core/pagination.h"
#include "dataview/widgets/view_style.h"

#include <QPainter>

#include <utility>

namespace pelx {

ReportPages::ReportPages(const ReportData& report, ReportColumns columns)
    : report_(report), columns_(std::move(columns)) {}

// The right edge of the widest item.
double ReportPages::contentWidth() const {
    const ReportBands& bands = report_.bands();
    int right = 0;
    for (const Band* band : {&bands.header, &bands.groupHeader, &bands.detail, &bands.groupTrailer,
                             &bands.summary, &bands.footer})
        for (const BandItem& item : band->items) {
            const UnitRect at = columns_.place(item);
            right = qMax(right, at.x + at.width);
        }
    return printX(right);
}

double ReportPages::bandHeight(BandKind kind) const {
    return printY(bandOf(report_.bands(), kind).height);
}

int ReportPages::layOut(QSizeF page) {
    pageHeight_ = page.height();
    lines_ = report_.lines();
    QList<int> heights;
    heights.reserve(lines_.size());
    // Heights are rounded up and the body down, while paint() advances by exact heights, so lines
    // take no more room than was counted: a band of 65 units paints 16.25 pixels and counts as 17.
    for (const ReportLine& line : lines_) heights << qCeil(bandHeight(line.band));
    const double body = page.height() - bandHeight(BandKind::Header) - bandHeight(BandKind::Footer);
    pageStarts_ = paginate(heights, int(body), keptWithNext(lines_));
    return int(pageStarts_.size());
}

qsizetype ReportPages::linesThrough(int page) const {
    // The next page's start equals the number of lines before it: starts 0, 30, 55 of 70 lines
    // give 30, 55 and 70. paint() ends its page there too.
    return page + 1 < pageStarts_.size() ? pageStarts_.at(page + 1) : lines_.size();
}

void ReportPages::paint(QPainter& painter, int page) const {
    double y = paintLine(painter, {BandKind::Header, 0, -1}, 0, page);
    for (qsizetype i = pageStarts_.at(page); i < linesThrough(page); ++i)
        y = paintLine(painter, lines_.at(i), y, page);
    const double footer = bandHeight(BandKind::Footer);
    // The footer sits at the foot of the paper, or below the last line where the lines reach
    // further down.
    paintLine(painter, {BandKind::Footer, 0, -1}, qMax(y, pageHeight_ - footer), page);
}

// The items of one line at `y`; the top of the next line.
double ReportPages::paintLine(QPainter& painter, const ReportLine& line, double y, int page) const {
    const Band& band = bandOf(report_.bands(), line.band);
    for (const BandItem& item : band.items) {
        const QRectF at = printRect(columns_.place(item)).translated(0, y);
        if (item.kind == BandItemKind::Bar) {
            painter.fillRect(at, Qt::black);
            continue;
        }
        painter.setFont(printFont(item.bold));
        painter.drawText(at, int(fieldAlignment(item.alignment) | Qt::AlignVCenter),
                         report_.itemText(item, line, page + 1, int(pageStarts_.size())));
    }
    return y + printY(band.height);
}

}  // namespace pelx
