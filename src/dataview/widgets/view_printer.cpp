/*
 * Carries a page set-up from one printout to the next and paints pages on a printer. Pages are
 * measured in units of 1/96 inch, and printPages scales them to the printer's dots. setUpPrinter
 * has to run before printPages, which takes the paper's size from the printer as it stands.
 * Orientation is not remembered but chosen from the contents' width each time.
 */
#include "dataview/widgets/view_printer.h"

#include "dataview/widgets/print_pages.h"
#include "ui/preferences.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kPageSizeKey = u"print/pageSize"_s;
const QString kMarginsKey = u"print/marginsMillimetres"_s;
constexpr double kLayoutDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

QMarginsF rememberedMargins() {
    const QStringList parts = rememberedValue(kMarginsKey).toString().split(u' ');
    // The margins are four numbers in the order left, top, right, bottom; a value with any other
    // number of parts gives the default.
    if (parts.size() != 4) return QMarginsF(10, 10, 10, 10);
    return QMarginsF(parts.at(0).toDouble(), parts.at(1).toDouble(), parts.at(2).toDouble(),
                     parts.at(3).toDouble());
}

}  // namespace

void setUpPrinter(QPrinter& printer, const PrintPages& pages) {
    const int id = rememberedValue(kPageSizeKey, int(QPageSize::A4)).toInt();
    // A stored number outside the known page sizes is brought back into their range before the
    // cast.
    const QPageSize size(QPageSize::PageSizeId(qBound(0, id, int(QPageSize::LastPageSize))));
    QPageLayout layout(size, QPageLayout::Portrait, rememberedMargins(), QPageLayout::Millimeter);
    // Upright A4 with 10 mm margins leaves about 538 points, which is 538 * 96 / 72, or about 718
    // units; wider contents turn the page.
    const double upright =
        layout.paintRect(QPageLayout::Point).width() * kLayoutDpi / kPointsPerInch;
    if (pages.contentWidth() > upright) layout.setOrientation(QPageLayout::Landscape);
    printer.setPageLayout(layout);
}

void rememberPageSetUp(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    remember(kPageSizeKey, int(layout.pageSize().id()));
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    remember(kMarginsKey,
             u"%1 %2 %3 %4"_s.arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom()));
}

Result printPages(PrintPages& pages, QPrinter& printer, const ExportHooks& hooks) {
    const QRectF paper = printer.pageRect(QPrinter::DevicePixel);
    double scale = printer.resolution() / kLayoutDpi;
    // At 1200 dpi the scale is 12.5. Contents 1000 units wide would need 12500 dots; on 9000 the
    // scale drops to 9, and the page is laid out 1000 units wide.
    if (pages.contentWidth() * scale > paper.width()) scale = paper.width() / pages.contentWidth();
    const int count = pages.layOut(QSizeF(paper.width() / scale, paper.height() / scale));
    QPainter painter;
    if (!painter.begin(&printer)) return Failure{u"不能开始打印"_s};
    for (int page = 0; page < count; ++page) {
        // Beginning the painter opens the first page, so only later ones are asked for.
        if (page > 0 && !printer.newPage()) return Failure{u"不能开始新的一页"_s};
        // Saving and restoring keeps the scale from multiplying from page to page.
        painter.save();
        painter.scale(scale, scale);
        pages.paint(painter, page);
        painter.restore();
        if (hooks.progress) hooks.progress(pages.linesThrough(page));
        // Also asked after the last page, so a stop at that point still counts as cancelled.
        if (hooks.stopped && hooks.stopped()) {
            painter.end();
            return Failure{u"打印已取消"_s};
        }
    }
    if (!painter.end()) return Failure{u"不能完成打印"_s};
    return {};
}

}  // namespace pelx
