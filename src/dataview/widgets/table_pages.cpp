/*
 * Prints a table as pages of equal lines in layout units, which the caller's painter scales to the
 * paper. layOut has to come first: it stores the page size, the lines per page and the page count
 * that paint and linesThrough read. Labels and cells take their places from the same column
 * widths, so they stay under each other.
 */
#include "dataview/widgets/table_pages.h"

#include "dataview/widgets/view_style.h"
#include "text/runtime_functions.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr double kTitleHeight = 28;
constexpr double kDateHeight = 22;
// 28 + 22 + 6 = 56 units from the top of the page.
constexpr double kLabelTop = kTitleHeight + kDateHeight + 6;
constexpr double kLineHeight = 22;  // a grid row: 88 units
constexpr double kPadding = 4;

}  // namespace

// The table is held by reference and has to outlive the pages. The date is taken once, so a
// printout running past midnight shows one date throughout.
TablePages::TablePages(const OutputTable& table, const QString& title)
    : table_(table), title_(title), today_(today()) {}

double TablePages::columnLeft(int column) const {
    double x = 0;
    // Each column is its printed width plus padding on both sides. Passing the number of columns
    // gives the right edge of the table.
    for (int c = 0; c < column; ++c) x += printX(table_.columns().at(c).width) + 2 * kPadding;
    return x;
}

double TablePages::contentWidth() const {
    return columnLeft(int(table_.columns().size()));
}

int TablePages::layOut(QSizeF page) {
    page_ = page;
    // One line is taken off for the labels and one for the page number. A page 1000 units high
    // leaves 1000 - 56 - 22 - 22 = 900, which holds 40 lines.
    const double body = page.height() - kLabelTop - kLineHeight - kLineHeight;
    linesPerPage_ = qMax<qsizetype>(1, qsizetype(body / kLineHeight));
    // Rounds up: 81 lines at 40 a page give (81 + 39) / 40 = 3 pages. A table without lines still
    // gets one page, with its title and labels.
    pageCount_ = int(qMax<qsizetype>(1, (table_.lineCount() + linesPerPage_ - 1) / linesPerPage_));
    return pageCount_;
}

qsizetype TablePages::linesThrough(int page) const {
    // Pages count from 0; the last one may be only partly filled, so the table's own count is the
    // limit.
    return qMin(table_.lineCount(), (page + 1) * linesPerPage_);
}

void TablePages::paint(QPainter& painter, int page) const {
    QFont title = printFont(true);
    // Multiplying before dividing keeps the half in whole numbers: 13 pixels become 19.
    title.setPixelSize(title.pixelSize() * 3 / 2);
    painter.setFont(title);
    painter.drawText(QRectF(0, 0, page_.width(), kTitleHeight),
                     int(Qt::AlignLeft | Qt::AlignVCenter), title_);
    painter.setFont(printFont());
    painter.drawText(QRectF(0, kTitleHeight, page_.width(), kDateHeight),
                     int(Qt::AlignLeft | Qt::AlignVCenter), today_.toString(u"yyyy-MM-dd"_s));
    paintLabels(painter, kLabelTop);
    double y = kLabelTop + kLineHeight;
    for (qsizetype i = page * linesPerPage_; i < linesThrough(page); ++i) {
        paintLine(painter, table_.line(i), y);
        y += kLineHeight;
    }
    painter.setFont(printFont(true));
    painter.drawText(QRectF(0, page_.height() - kLineHeight, page_.width(), kLineHeight),
                     int(Qt::AlignLeft | Qt::AlignVCenter),
                     u"Page %1 of %2"_s.arg(page + 1).arg(pageCount_));
}

void TablePages::paintLabels(QPainter& painter, double y) const {
    painter.setFont(printFont(true));
    const QList<OutputColumn>& columns = table_.columns();
    for (int c = 0; c < columns.size(); ++c) {
        const QRectF at(columnLeft(c) + kPadding, y, printX(columns.at(c).width), kLineHeight);
        painter.drawText(at, int(Qt::AlignCenter), columns.at(c).label);
    }
    painter.drawLine(QPointF(0, y + kLineHeight), QPointF(contentWidth(), y + kLineHeight));
}

void TablePages::paintLine(QPainter& painter, const OutputLine& line, double y) const {
    painter.setFont(printFont(line.bold));
    const QList<OutputColumn>& columns = table_.columns();
    for (int c = 0; c < columns.size(); ++c) {
        const QRectF at(columnLeft(c) + kPadding, y, printX(columns.at(c).width), kLineHeight);
        painter.drawText(at, int(fieldAlignment(columns.at(c).alignment) | Qt::AlignVCenter),
                         line.cells.at(c).text);
    }
}

}  // namespace pelx
