#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace pelx {

struct UnitRect;

// What a printout paints, page by page, in pixels of 96 to the inch; the
// printer scales them onto its paper.
class PrintPages {
public:
    virtual ~PrintPages() = default;
    // How wide the pages' contents are.
    virtual double contentWidth() const = 0;
    // Lays the pages out for a page of that size; the number of pages.
    virtual int layOut(QSizeF page) = 0;
    // Paints one page (from 0) of those laid out.
    virtual void paint(QPainter& painter, int page) const = 0;
    // Lines of the view on the pages up to and with that one, for the progress.
    virtual qsizetype linesThrough(int page) const = 0;
};

// The view's font ("宋体" 10 pt) in pixels of 96 to the inch, so that it keeps its
// size as the printer scales the page.
QFont printFont(bool bold = false);
// A place given in window units, in those pixels.
QRectF printRect(const UnitRect& rect);
double printX(int units);
double printY(int units);

}  // namespace pelx
