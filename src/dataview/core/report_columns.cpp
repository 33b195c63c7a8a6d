/*
 * Remembers for each labelled column its designed left edge and width beside its current width,
 * and derives positions from these on demand. Resizing changes the current width alone; the
 * designed edges stay the reference for order and for which columns precede an item. Hit testing,
 * right edges and items that name a column share one shift, so they agree after a resize.
 */
#include "dataview/core/report_columns.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {

ReportColumns::ReportColumns(const ViewDef& view) {
    for (const BandItem& item : view.bands.header.items) {
        if (item.kind != BandItemKind::Text || !item.name.endsWith(u"_t"_s)) continue;
        const QString column = item.name.chopped(2);
        if (view.columnIndex(column) < 0) continue;
        columns_.append({column, item.rect.x, item.rect.width, item.rect.width});
    }
    std::sort(columns_.begin(), columns_.end(),
              [](const Column& a, const Column& b) { return a.left < b.left; });
}

QStringList ReportColumns::names() const {
    QStringList names;
    for (const Column& column : columns_) names << column.name;
    return names;
}

int ReportColumns::width(const QString& column) const {
    for (const Column& c : columns_)
        if (c.name == column) return c.width;
    return 0;
}

void ReportColumns::setWidth(const QString& column, int width) {
    for (Column& c : columns_)
        if (c.name == column) c.width = std::max(width, 1);
}

int ReportColumns::rightEdge(const QString& column) const {
    for (const Column& c : columns_)
        if (c.name == column) return c.left + shiftBefore(c.left) + c.width;
    return 0;
}

// How far the columns that begin left of `left` have grown together.
int ReportColumns::shiftBefore(int left) const {
    // With columns designed at 0 and 100, 100 and 50 wide, widening the first to 130 shifts the
    // second by 30 and puts its right edge at 180.
    int shift = 0;
    for (const Column& c : columns_)
        if (c.left < left) shift += c.width - c.designedWidth;
    return shift;
}

QString ReportColumns::columnAt(int x) const {
    for (const Column& c : columns_) {
        const int left = c.left + shiftBefore(c.left);
        if (x >= left && x < left + c.width) return c.name;
    }
    return QString();
}

UnitRect ReportColumns::place(const BandItem& item) const {
    UnitRect at = item.rect;
    const QString named =
        item.kind == BandItemKind::Text && item.name.endsWith(u"_t"_s) && item.column.isEmpty()
            ? item.name.chopped(2)
            : item.column;
    for (const Column& c : columns_) {
        if (c.name != named) continue;
        at.x += shiftBefore(c.left);
        // Adds the growth rather than taking the column's width, so an item designed narrower than
        // its label keeps that difference.
        at.width = std::max(at.width + c.width - c.designedWidth, 1);
        return at;
    }
    if (item.kind != BandItemKind::Bar) return at;
    // A column ending at or before the bar pushes it, one wholly within its designed span
    // stretches it, and one partly under it does neither.
    for (const Column& c : columns_) {
        if (c.left + c.designedWidth <= item.rect.x) at.x += c.width - c.designedWidth;
        if (c.left >= item.rect.x && c.left + c.designedWidth <= item.rect.x + item.rect.width)
            at.width += c.width - c.designedWidth;
    }
    at.width = std::max(at.width, 1);
    return at;
}

}  // namespace pelx
