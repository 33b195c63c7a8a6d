/*
 * Turns the asset a window has chosen into a title, a caption, a spoken description and a QChart.
 * Nothing is cached: each call asks chosen_ for the asset again, so the texts and the chart follow
 * the rows as they are at that moment. The lines come from usefulLifeSchedule, while the caption's
 * figures come from depreciationFigures for the marked month alone. The helpers at the top keep
 * dates, amounts and scales the same across these outputs, and depreciationInputs and
 * statisticsAsset read an asset out of a data store.
 */
#include "windows/charts/asset_chart.h"

#include "dataview/core/data_store.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/data_view_control.h"
#include "windows/charts/chart_numbers.h"
#include "windows/charts/chart_scale.h"

#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QFont>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kBookValue = u"本月末账面净值"_s;
const QString kThisMonthsDepreciation = u"本月折旧"_s;

QString monthText(const QDate& month) {
    return month.toString(u"yyyy-MM"_s);
}

// A figure that is not there reads "无", which keeps it apart from a real 0.00.
QString figureText(const std::optional<double>& figure) {
    return figure ? amountText(*figure) : u"无"_s;
}

// Points, labels and the time axis's range all take their x from here, in milliseconds at the
// start of the day in local time. A second conversion elsewhere would shift labels against points.
qreal timeOf(const QDate& month) {
    return qreal(month.startOfDay().toMSecsSinceEpoch());
}

// The legend names the lines; the axes only carry their scales, small, so that
// a narrow dock leaves the lines room.
QFont axisFont() {
    QFont font;
    font.setPointSize(7);
    return font;
}

constexpr int kMostTicks = 6;

QValueAxis* valueAxis() {
    auto* axis = new QValueAxis;
    axis->setLabelsFont(axisFont());
    return axis;
}

// From 0 (or below, for negative figures) to a little above the highest, so
// that an even line stands clear of the top, on round ticks; one unit where
// all are 0.
void fitRange(QValueAxis& axis, const QLineSeries& series) {
    // Starting both at 0 keeps zero on the axis even where the figures are all far above it.
    double low = 0.0;
    double high = 0.0;
    for (const QPointF& point : series.points()) {
        low = qMin(low, point.y());
        high = qMax(high, point.y());
    }
    if (high <= low) high = low + 1.0;
    // With figures up to 95 the range asked for is 0 to 99.75, which becomes 0 to 100 with 6
    // ticks, 20 apart. Where all are 0, the range 0 to 1.05 becomes 0 to 1.5 in steps of 0.5.
    const ValueScale scale = valueScale(low, high + (high - low) * 0.05, kMostTicks);
    axis.setRange(scale.low, scale.high);
    axis.setTickCount(scale.ticks);
    // arg fills in only the %1, so one decimal gives the printf format "%.1f".
    axis.setLabelFormat(u"%.%1f"_s.arg(scale.decimals));
}

// Labels on the first of evenly stepped months (or years), so that they read
// as dates rather than as fractions of the schedule's span.
QCategoryAxis* timeAxis(const QDate& first, const QDate& last) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsFont(axisFont());
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(timeOf(first), timeOf(last));
    // The first category begins here, and each label appended below ends one, so the values have
    // to rise from this point.
    axis->setStartValue(timeOf(first));
    const MonthTicks ticks = monthTicks(first, last, kMostTicks - 1);
    // A category's label has to be unique on the axis. Years alone are so only when the ticks are
    // at least 12 months apart.
    const QString format = ticks.stepMonths < 12 ? u"yyyy-MM"_s : u"yyyy"_s;
    // A tick on the first month itself is left out, as its category would have no width.
    for (const QDate& month : ticks.months)
        if (timeOf(month) > timeOf(first)) axis->append(month.toString(format), timeOf(month));
    return axis;
}

// The series has to be in the chart before an axis can be attached to it, and so do the axes,
// which chart() adds beforehand.
void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

}  // namespace

// An item without a number or text leaves its field as DepreciationInputs has it, so a missing
// value is not turned into 0.
DepreciationInputs depreciationInputs(const DataStore& store, int row) {
    DepreciationInputs inputs;
    inputs.startDate = store.getItemDate(row, u"开始使用日期"_s);
    // The conversion cuts off any fraction: 5.5 years count as 5.
    if (const std::optional<double> life = store.getItemNumber(row, u"使用年限"_s))
        inputs.usefulLife = int(*life);
    inputs.originalValue = store.getItemNumber(row, u"原值"_s);
    inputs.rate = store.getItemNumber(row, u"折旧率"_s);
    if (const QString method = store.getItemString(row, u"折旧方法"_s); !method.isNull())
        inputs.method = method;
    return inputs;
}

std::optional<ChartedAsset> statisticsAsset(const DataViewControl& statistics) {
    const int row = statistics.getrow();
    // Rows count from 1, so a lower number means no current row. A negative position means that
    // the row is not among those shown.
    if (row < 1 || statistics.shownRows().shownAt(row) < 0) return std::nullopt;
    const DataStore& store = statistics.store();
    return ChartedAsset{store.getItemString(row, u"固定资产编号"_s),
                        store.getItemString(row, u"固定资产名称"_s), depreciationInputs(store, row),
                        monthOf(store.retrievalArguments().value(0).toDate())};
}

QString AssetChart::title() const {
    const std::optional<ChartedAsset> asset = chosen_();
    if (!asset) return u"折旧图"_s;
    QStringList names{asset->code, asset->name, u"折旧图"_s};
    // A null QString equals an empty one, so this drops a missing code or name either way and the
    // join leaves no doubled space.
    names.removeAll(QString());
    return names.join(u' ');
}

// "2027-01 本月折旧 95.00，本月末账面净值 3200.00；使用年限内 2025-03 至 2030-03"
QString AssetChart::caption() const {
    const std::optional<ChartedAsset> asset = chosen_();
    if (!asset) return u"没有选中的固定资产"_s;
    // Worked out for the month itself rather than looked up in the schedule, so a month outside
    // the useful life is stated here although the chart has no point to mark for it.
    const DepreciationFigures marked = depreciationFigures(asset->inputs, asset->month);
    QString text = monthText(asset->month) + u' ' + kThisMonthsDepreciation + u' ' +
                   figureText(marked.by) + u"，"_s + kBookValue + u' ' + figureText(marked.jz);
    const std::vector<ScheduleMonth> months = usefulLifeSchedule(asset->inputs);
    if (months.empty()) return text + u"；没有使用年限内的各月折旧"_s;
    return text + u"；使用年限内 "_s + monthText(months.front().month) + u" 至 "_s +
           monthText(months.back().month);
}

QString AssetChart::description() const {
    QString text = title() + u"。"_s + caption() + u"。"_s;
    const std::optional<ChartedAsset> asset = chosen_();
    if (!asset) return text;
    const std::vector<ScheduleMonth> months = usefulLifeSchedule(asset->inputs);
    if (months.empty()) return text;
    QStringList lines;
    // Repeats the schedule the chart draws, month by month, since a screen reader cannot read the
    // lines.
    for (const ScheduleMonth& month : months)
        lines << monthText(month.month) + u' ' + figureText(month.figures.by) + u"、"_s +
                     figureText(month.figures.jz);
    return text + u"各月"_s + kThisMonthsDepreciation + u"、"_s + kBookValue + u"："_s +
           lines.join(u"；"_s) + u"。"_s;
}

// Returns a chart in every case, never null: without an asset or a schedule it carries only its
// title. The series and axes are made with plain new and belong to the chart once they are added
// to it.
std::unique_ptr<QChart> AssetChart::chart() const {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title());
    const std::optional<ChartedAsset> asset = chosen_();
    if (!asset) return chart;
    const std::vector<ScheduleMonth> months = usefulLifeSchedule(asset->inputs);
    if (months.empty()) return chart;

    auto* bookValue = new QLineSeries;
    bookValue->setName(kBookValue);
    auto* depreciation = new QLineSeries;
    depreciation->setName(kThisMonthsDepreciation);
    auto* markedValue = new QScatterSeries;
    markedValue->setName(u"本月（"_s + monthText(asset->month) + u"）"_s);
    markedValue->setMarkerSize(9);
    auto* markedDepreciation = new QScatterSeries;
    markedDepreciation->setMarkerSize(9);
    for (const ScheduleMonth& month : months) {
        const qreal at = timeOf(month.month);
        // A month without a figure adds no point, so the line runs straight between its
        // neighbours.
        if (month.figures.jz) bookValue->append(at, *month.figures.jz);
        if (month.figures.by) depreciation->append(at, *month.figures.by);
        // The dates have to be equal to the day, so the schedule and the asset must name a month
        // by the same day of it. Without a match the two marker series stay empty.
        if (month.month != asset->month) continue;
        if (month.figures.jz) markedValue->append(at, *month.figures.jz);
        if (month.figures.by) markedDepreciation->append(at, *month.figures.by);
    }

    QCategoryAxis* time = timeAxis(months.front().month, months.back().month);
    QValueAxis* left = valueAxis();
    QValueAxis* right = valueAxis();
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    chart->addAxis(right, Qt::AlignRight);
    // Each line has its own value axis, because a month's 95.00 would lie flat on a scale made for
    // a book value of 3200.00. Each marker shares the axis of its line.
    attach(*chart, bookValue, time, left);
    attach(*chart, depreciation, time, right);
    attach(*chart, markedValue, time, left);
    attach(*chart, markedDepreciation, time, right);
    // The markers repeat points of the lines, so fitting the axes to the lines makes room for them
    // too.
    fitRange(*left, *bookValue);
    fitRange(*right, *depreciation);
    // Both markers stand for the same month, so they share a colour and one legend entry. This has
    // to follow attach, since the chart gives a series its colour and its legend marker when it is
    // added.
    markedDepreciation->setColor(markedValue->color());
    for (QLegendMarker* marker : chart->legend()->markers(markedDepreciation))
        marker->setVisible(false);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(axisFont());
    chart->setMargins(QMargins(2, 2, 2, 2));
    // Amounts with thousands grouping, as the reports show them.
    chart->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    // Without this the axis labels would ignore the locale set above.
    chart->setLocalizeNumbers(true);
    return chart;
}

}  // namespace pelx
