#include "windows/charts/allocation_chart.h"

#include "dataview/core/data_store.h"
#include "dataview/core/report_data.h"
#include "windows/charts/chart_numbers.h"

#include <QChart>
#include <QLegend>
#include <QPieSeries>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kThisMonth = u"本月折旧"_s;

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

QList<CategoryShare> categoryShares(const DataStore& allocation) {
    const ReportData report(allocation);
    QList<CategoryShare> shares;
    const int column = allocation.columnNumber(u"折旧费用类别"_s);
    for (int group = 0; group < report.groups().size(); ++group) {
        const int first = report.groups().at(group).firstRow;
        shares << CategoryShare{allocation.displayText(first, column),
                                report.sum(kThisMonth, group)};
    }
    return shares;
}

QString AllocationChart::title() const {
    return u"本月折旧按折旧费用类别"_s;
}

QString AllocationChart::caption() const {
    const QList<CategoryShare> shares = categoryShares(allocation_);
    const double total = totalOf(shares);
    QStringList parts;
    for (const CategoryShare& share : shares) parts << shareLine(share, total);
    QString text = u"本月折旧合计 "_s + amountText(total);
    if (!parts.isEmpty()) text += u"："_s + parts.join(u"，"_s);
    return text;
}

QString AllocationChart::description() const {
    return title() + u"。"_s + caption() + u"。"_s;
}

std::unique_ptr<QChart> AllocationChart::chart() const {
    const QList<CategoryShare> shares = categoryShares(allocation_);
    const double total = totalOf(shares);
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title());
    auto* pie = new QPieSeries(chart.get());
    for (const CategoryShare& share : shares) {
        if (share.amount <= 0.0) continue;
        pie->append(share.category + u' ' + shareText(share.amount / total), share.amount);
    }
    chart->addSeries(pie);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

}  // namespace pelx
