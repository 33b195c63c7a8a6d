/*
 * Works out each category's subtotal of 本月折旧 and tells it as a caption, a description and a pie.
 * categoryShares() supplies the numbers for all three, and they are computed again on each call,
 * so words and slices follow the table's present sorting and filter.
 */
#include "windows/charts/allocation_chart.h"

#include "dataview/core/data_store.h"
#include "dataview/core/report_data.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/data_view_control.h"
#include "windows/charts/chart_numbers.h"

#include <QChart>
#include <QFontMetrics>
#include <QLegend>
#include <QPieSeries>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kThisMonth = u"本月折旧"_s;

// An empty list gives 0.
double totalOf(const QList<CategoryShare>& shares) {
    double total = 0.0;
    for (const CategoryShare& share : shares) total += share.amount;
    return total;
}

// "管理费用 38.05（32.23%）"; without a share where the total is 0.
QString shareLine(const CategoryShare& share, double total) {
    QString line = share.category + u' ' + amountText(share.amount);
    if (total != 0.0) line += u"（"_s + shareText(share.amount / total) + u"）"_s;
    return line;
}

}  // namespace

QList<CategoryShare> categoryShares(const DataStore& allocation, const ShownRows& shown) {
    ReportData report(allocation);
    // Must come before the lines and sums are read, so that they cover the rows shown and not the
    // whole store.
    report.followShownRows(shown);
    QList<CategoryShare> shares;
    const int column = allocation.columnNumber(u"折旧费用类别"_s);
    int last = -1;
    for (const ReportLine& line : report.lines()) {
        // The first detail line of a group stands for its category, and the rest are passed over:
        // details of groups 0, 0, 1 give two shares. This relies on the lines of a group standing
        // together.
        if (line.band != BandKind::Detail || line.group == last) continue;
        last = line.group;
        shares << CategoryShare{allocation.displayText(line.row, column),
                                report.sum(kThisMonth, line.group)};
    }
    return shares;
}

QList<CategoryShare> AllocationChart::shares() const {
    return categoryShares(allocation_.store(), allocation_.shownRows());
}

QString AllocationChart::title() const {
    return u"本月折旧按折旧费用类别"_s;
}

QString AllocationChart::caption() const {
    const QList<CategoryShare> categories = shares();
    const double total = totalOf(categories);
    QStringList parts;
    for (const CategoryShare& share : categories) parts << shareLine(share, total);
    // The wording tells a filtered total from the full one, as the figure alone would not.
    const bool filtered = allocation_.shownRows().filtered();
    QString text = (filtered ? u"本月折旧筛选合计 "_s : u"本月折旧合计 "_s) + amountText(total);
    if (!parts.isEmpty()) text += u"："_s + parts.join(u"，"_s);
    return text;
}

QString AllocationChart::description() const {
    return title() + u"。"_s + caption() + u"。"_s;
}

std::unique_ptr<QChart> AllocationChart::chart() const {
    const QList<CategoryShare> categories = shares();
    const double total = totalOf(categories);
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title());
    // The chart is the pie's parent, so the pie is deleted with it.
    auto* pie = new QPieSeries(chart.get());
    const QFontMetrics metrics(chart->legend()->font());
    int widest = 0;
    for (const CategoryShare& share : categories) {
        if (share.amount <= 0.0) continue;
        const QString label = share.category + u' ' + shareText(share.amount / total);
        // The widest label is measured in the legend's own font, for the width set below.
        widest = std::max(widest, metrics.horizontalAdvance(label));
        pie->append(label, share.amount);
    }
    chart->addSeries(pie);
    // Beside the pie, one category a line; the legend otherwise cuts a label
    // short before its share.
    chart->legend()->setAlignment(Qt::AlignRight);
    // Three text heights are added for what stands beside the label: a widest label of 150 and a
    // height of 16 give at least 198.
    chart->legend()->setMinimumWidth(widest + 3 * metrics.height());
    return chart;
}

}  // namespace pelx
