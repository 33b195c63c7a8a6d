/*
 * Defines the two grids that show a depreciation schedule, one with a row per month and one with
 * the months side by side. Both start from the same asset columns, add computed figure columns and
 * pass through scheduleGrid, which supplies the totals label; the sums are appended afterwards.
 * The column order is the cell order that the schedule rows are filled in.
 */
#include "model/schedule_views.h"

#include "model/column_builders.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr int kAmountWidth = 420;
constexpr int kMonthWidth = 540;  // the month's label and the figure's

ColumnDef labelled(ColumnDef c, const QString& label) {
    c.label = label;
    c.updatable = false;
    return c;
}

// A figure of the schedule: a number computed from the card, two places shown.
ColumnDef figureColumn(const QString& name, const QString& label, int width) {
    ColumnDef c = labelled(numberColumn(name, ValueType::Decimal, width, 0), label);
    c.computed = true;
    c.format = u"0.00"_s;
    return c;
}

// What both shapes begin with: the asset, and the months that close its life.
QList<ColumnDef> assetColumns() {
    return {
        labelled(textColumn(u"固定资产编号"_s, 398, 0), u"固定资产编号"_s),
        labelled(textColumn(u"固定资产名称"_s, 503, 0), u"固定资产名称"_s),
        labelled(textColumn(u"类别名称"_s, 302, 0), u"类别名称"_s),
        labelled(textColumn(u"部门名称"_s, 293, 0), u"部门名称"_s),
        labelled(textColumn(u"最后计提月份"_s, 420, 0), u"最后计提月份"_s),
        labelled(textColumn(u"提足折旧月份"_s, 420, 0), u"提足折旧月份"_s),
    };
}

BandItem totalsLabel() {
    BandItem item;
    item.name = u"t_1"_s;
    item.text = u"合计："_s;
    item.column = u"固定资产编号"_s;
    item.alignment = Alignment::Right;
    return item;
}

BandItem sumOf(const QString& column, int n) {
    BandItem item;
    item.name = u"compute_%1"_s.arg(n);
    item.kind = BandItemKind::Sum;
    item.column = column;
    item.alignment = Alignment::Right;
    item.format = u"0.00"_s;
    return item;
}

ViewDef scheduleGrid(const QString& name, const QList<ColumnDef>& columns) {
    ViewDef v = gridView(name, QString(), QString(), columns, LabelStyle::Raised);
    // Rows are supplied from outside, so the grid has no table, no key and no retrieval.
    v.retrieves = false;
    v.bands.summary.height = 76;
    v.bands.summary.items << totalsLabel();
    return v;
}

}  // namespace

// Also used when the sums are attached, so column and sum agree on the name: March 2024 gives
// by_202403. Two dates in one month would give the same name twice.
QString monthDepreciationColumn(const QDate& month) {
    return u"by_"_s + month.toString(u"yyyyMM"_s);
}

QString monthBookValueColumn(const QDate& month) {
    return u"jz_"_s + month.toString(u"yyyyMM"_s);
}

ViewDef scheduleView() {
    QList<ColumnDef> columns = assetColumns();
    // Inserted one after the other, these land between 部门名称 and 最后计提月份, at the positions where the
    // month rows put their cells.
    columns.insert(4, labelled(textColumn(u"月份"_s, 280, 0), u"月份"_s));
    columns.insert(5, figureColumn(u"by"_s, u"本月折旧"_s, kAmountWidth));
    columns.insert(6, figureColumn(u"jz"_s, u"本月末账面净值"_s, 530));
    ViewDef v = scheduleGrid(u"dw_zjmx"_s, columns);
    // Only by is summed. An asset has a row for each month, and adding its month-end values would
    // count the same remaining value repeatedly.
    v.bands.summary.items << sumOf(u"by"_s, 1);
    return v;
}

ViewDef scheduleByMonthsView(const QList<QDate>& months) {
    QList<ColumnDef> columns = assetColumns();
    for (const QDate& month : months) {
        const QString label = month.toString(u"yyyy-MM"_s);
        columns << figureColumn(monthDepreciationColumn(month), label + u" 本月折旧"_s, kMonthWidth)
                << figureColumn(monthBookValueColumn(month), label + u" 月末净值"_s, kMonthWidth);
    }
    // Comes last because each row ends with its period total.
    columns << figureColumn(u"by_total"_s, u"期间折旧合计"_s, 460);
    ViewDef v = scheduleGrid(u"dw_zjmxb"_s, columns);
    int n = 0;
    for (const QDate& month : months) {
        // Here a column holds a single month, so its book values can be added up across assets.
        // Two months give compute_1 to compute_4, and the period total becomes compute_5.
        v.bands.summary.items << sumOf(monthDepreciationColumn(month), ++n);
        v.bands.summary.items << sumOf(monthBookValueColumn(month), ++n);
    }
    v.bands.summary.items << sumOf(u"by_total"_s, ++n);
    return v;
}

}  // namespace pelx
