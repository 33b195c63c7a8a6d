/*
 * Builds three report views: two asset grids from one shared column table and a grouped allocation
 * table laid out band by band. The grids turn each table entry into a column and then attach the
 * depreciation computation, which finds its cells by column name. The allocation table has
 * explicit coordinates for its header, lines and sums, and small helpers assemble the items of
 * each band. Column names tie the parts together, so a renamed column has to change wherever a
 * sum, computation or band item refers to it.
 */
#include "model/report_views.h"

#include "model/column_builders.h"
#include "model/depreciation_computation.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr auto C = ValueType::Char;
constexpr auto L = ValueType::Long;
constexpr auto N = ValueType::Decimal;
constexpr auto D = ValueType::Date;

struct ListItem {
    QString name;
    QString label;
    ValueType type;  // a computed field is a number
    bool computed;
    int width;
    Alignment alignment;
    QString format;
};

constexpr auto Left = Alignment::Left;
constexpr auto Right = Alignment::Right;
constexpr auto Centre = Alignment::Center;

// Left to right. The stored columns take tab orders 10, 20, ... in this order.
const ListItem kListItems[] = {
    {u"固定资产编号"_s, u"固定资产编号"_s, C, false, 398, Left, u"[general]"_s},
    {u"固定资产名称"_s, u"固定资产名称"_s, C, false, 503, Left, u"[general]"_s},
    {u"类别编号"_s, u"类别编号"_s, C, false, 297, Left, u"[general]"_s},
    {u"类别名称"_s, u"类别名称"_s, C, false, 302, Left, u"[general]"_s},
    {u"规格型号"_s, u"规格型号"_s, C, false, 425, Left, u"[general]"_s},
    {u"部门名称"_s, u"部门名称"_s, C, false, 293, Left, u"[general]"_s},
    {u"增加方式"_s, u"增加方式"_s, C, false, 265, Left, u"[general]"_s},
    {u"存放地点"_s, u"存放地点"_s, C, false, 242, Left, u"[general]"_s},
    {u"使用状态"_s, u"使用状态"_s, C, false, 261, Left, u"[general]"_s},
    {u"使用年限"_s, u"使用年限"_s, L, false, 238, Right, u"[general]"_s},
    {u"开始使用日期"_s, u"开始使用日期"_s, D, false, 384, Left, u"[general]"_s},
    {u"原值"_s, u"原值"_s, N, false, 384, Right, u"[general]"_s},
    {u"折旧方法"_s, u"折旧方法"_s, C, false, 448, Centre, u"[general]"_s},
    {u"yf"_s, u"已计提月份"_s, N, true, 315, Left, u"[GENERAL]"_s},
    {u"lj"_s, u"累计折旧"_s, N, true, 421, Right, u"0.00"_s},
    {u"by"_s, u"本月折旧"_s, N, true, 315, Right, u"0.00"_s},
    {u"jz"_s, u"本月末账面净值"_s, N, true, 530, Right, u"0.00"_s},
    {u"折旧率"_s, u"折旧率"_s, N, false, 274, Right, u"0%"_s},
    {u"折旧费用类别"_s, u"折旧费用类别"_s, C, false, 443, Centre, u"[general]"_s},
};

// Both counters belong to the caller and run on from column to column. A computed column takes the
// next label name, t_1 to t_4 here, and leaves the tab order alone. 折旧率 follows thirteen stored
// and four computed columns, so it gets 140 and not 180.
ColumnDef assetListColumn(const ListItem& item, int& tabOrder, int& computedLabels) {
    ColumnDef c = typedColumn(item.name, item.type, item.width, 0);
    c.label = item.label;
    c.alignment = item.alignment;
    c.format = item.format;
    c.computed = item.computed;
    if (item.computed) {
        c.labelName = u"t_%1"_s.arg(++computedLabels);
        c.updatable = false;
    } else {
        tabOrder += 10;
        c.tabOrder = tabOrder;
    }
    return c;
}

ViewDef assetListView(const QString& name) {
    QList<ColumnDef> columns;
    int tabOrder = 0;
    int computedLabels = 0;
    for (const ListItem& item : kListItems)
        columns << assetListColumn(item, tabOrder, computedLabels);
    ViewDef v = gridView(name, u"固定资产"_s, u"固定资产编号"_s, columns, LabelStyle::Raised);
    // The index is used unchecked, so 折旧率 must stay in kListItems. It is a stored column with a
    // tab order, yet it is kept out of updates.
    v.columns[v.columnIndex(u"折旧率"_s)].updatable = false;
    v.arguments = QStringList{u"rq"_s};
    // Has to come after the columns are in place, because the computation looks up their positions
    // now and keeps them.
    v.computation = depreciationComputation(v);
    return v;
}

BandItem textItem(const QString& name, const QString& text, UnitRect rect, Alignment alignment,
                  bool bold = false) {
    BandItem item;
    item.name = name;
    item.text = text;
    item.rect = rect;
    item.alignment = alignment;
    item.bold = bold;
    return item;
}

// Starts from a text item with empty text, so placement, alignment and weight are set in one
// place, then adds what a drawn value needs: its kind, source column and format.
BandItem valueItem(BandItemKind kind, const QString& name, const QString& column, UnitRect rect,
                   Alignment alignment, const QString& format, bool bold = false) {
    BandItem item = textItem(name, QString(), rect, alignment, bold);
    item.kind = kind;
    item.column = column;
    item.format = format;
    return item;
}

// The totals line of the statistics: each item under the column it names.
Band statisticsSummary() {
    Band band;
    band.height = 76;
    band.items << textItem(u"t_5"_s, u"合计："_s, {}, Right);
    // textItem sets no column, so the label is tied to its column here; the empty rectangle gives
    // it no position of its own.
    band.items[0].column = u"固定资产编号"_s;
    int n = 0;
    // The items become compute_1 to compute_4 in this order. yf is left out, since adding up
    // months of different assets gives no useful total.
    for (const QString& column : {u"原值"_s, u"lj"_s, u"by"_s, u"jz"_s})
        band.items << valueItem(BandItemKind::Sum, u"compute_%1"_s.arg(++n), column, {}, Right,
                                u"0.00"_s);
    return band;
}

// A line ends at 8 + 76 = 84, inside the 92 units that allocationLine gives its band.
constexpr int kLineY = 8;
constexpr int kLineHeight = 76;

UnitRect lineAt(int x, int width) {
    return {x, kLineY, width, kLineHeight};
}

// Where the three amounts of the allocation table stand.
constexpr int kAmountX[] = {2391, 2793, 3195};
// The x positions step by 402, so this width leaves a gap of 18 between amounts.
constexpr int kAmountWidth = 384;
const QString kAmounts[] = {u"原值"_s, u"累计折旧"_s, u"本月折旧"_s};

Band allocationHeader() {
    Band band;
    band.height = 304;
    band.items << textItem(u"t_1"_s, u"折旧费用分配表"_s, {0, 4, 1061, 64}, Left, true);
    band.items << valueItem(BandItemKind::Today, u"compute_1"_s, {}, {0, 64, 800, 64}, Left,
                            u"[shortdate]"_s, true);
    // The two bars enclose the headings: the first ends at 124 + 16 = 140, the headings run from
    // 160 to 224, and the second starts at 236.
    for (const auto& [name, y] : {std::pair{u"r_1"_s, 124}, std::pair{u"r_2"_s, 236}}) {
        BandItem bar = textItem(name, QString(), {0, y, 4526, 16}, Left);
        bar.kind = BandItemKind::Bar;
        band.items << bar;
    }
    band.items << textItem(u"折旧费用类别_t"_s, u"折旧费用类别"_s, {18, 160, 713, 64}, Centre);
    band.items << textItem(u"部门名称_t"_s, u"部门名称"_s, {741, 160, 1632, 64}, Centre);
    for (int i = 0; i < 3; ++i)
        band.items << textItem(kAmounts[i] + u"_t"_s, kAmounts[i],
                               {kAmountX[i], 160, kAmountWidth, 64}, Centre);
    return band;
}

Band allocationLine(QList<BandItem> items) {
    Band band;
    band.height = 92;
    band.items = std::move(items);
    return band;
}

// Subtotals (group trailer) and grand totals (summary): their label under
// `column`, then compute_first, ... in bold.
Band allocationSums(const QString& name, const QString& text, const QString& column, int x,
                    int width, int first) {
    BandItem label = textItem(name, text, lineAt(x, width), Left, true);
    label.column = column;
    QList<BandItem> items{label};
    // The first sum has a wider box that starts further left but keeps the column's right edge:
    // 2318 + 457 = 2775 = 2391 + 384. Right-aligned sums therefore still line up with the amounts
    // above them.
    for (int i = 0; i < 3; ++i)
        items << valueItem(BandItemKind::Sum, u"compute_%1"_s.arg(first + i), kAmounts[i],
                           i == 0 ? lineAt(2318, 457) : lineAt(kAmountX[i], kAmountWidth), Right,
                           u"0.00"_s, true);
    return allocationLine(items);
}

ViewDef allocationView() {
    ViewDef v;
    v.name = u"dw_zjfp"_s;
    v.layout = Layout::Grouped;
    v.table = u"固定资产"_s;
    // The second name in each pair is the one the rest of the view uses: it equals an entry of
    // kAmounts, and the columns, detail items and sums refer to it. The first name may differ, as
    // 已掉累计折旧额 does from 累计折旧.
    v.groupedSums = {{u"折旧费用类别"_s, u"部门名称"_s},
                     {{u"原值"_s, u"原值"_s},
                      {u"已掉累计折旧额"_s, u"累计折旧"_s},
                      {u"尚可计提掉额"_s, u"本月折旧"_s}}};
    v.groupColumn = u"折旧费用类别"_s;
    v.background = Background::Window;
    v.columns << textColumn(u"折旧费用类别"_s, 713, 0) << textColumn(u"部门名称"_s, 1632, 0);
    for (const QString& amount : kAmounts) v.columns << numberColumn(amount, N, kAmountWidth, 0);
    // The lines show grouped sums, so no column may be written back.
    for (ColumnDef& c : v.columns) c.updatable = false;

    // A reference, so the bands assigned below end up in the view that is returned.
    ReportBands& b = v.bands;
    b.header = allocationHeader();
    b.groupHeader =
        allocationLine({valueItem(BandItemKind::Column, u"折旧费用类别"_s, u"折旧费用类别"_s,
                                  lineAt(18, 713), Left, u"[general]"_s)});
    QList<BandItem> detail{valueItem(BandItemKind::Column, u"部门名称"_s, u"部门名称"_s,
                                     lineAt(741, 1632), Left, u"[general]"_s)};
    for (int i = 0; i < 3; ++i)
        detail << valueItem(BandItemKind::Column, kAmounts[i], kAmounts[i],
                            lineAt(kAmountX[i], kAmountWidth), Right, u"[general]"_s);
    b.detail = allocationLine(detail);
    // "小计" stands under the departments it adds up, "合计" under the categories.
    b.groupTrailer = allocationSums(u"t_2"_s, u"小计"_s, u"部门名称"_s, 741, 1632, 2);
    // Numbering goes on from the group trailer: that one takes compute_2 to compute_4, this one
    // compute_5 to compute_7. compute_1 is the header's date and compute_8 the page line, so a
    // further sum would need new numbers.
    b.summary = allocationSums(u"t_3"_s, u"合计"_s, u"折旧费用类别"_s, 18, 713, 5);
    b.footer = allocationLine(
        {valueItem(BandItemKind::PageLine, u"compute_8"_s, {}, lineAt(5, 608), Left, {}, true)});
    return v;
}

}  // namespace

QList<ViewDef> reportViews() {
    // The statistics grid gets its own columns and computation from the same builder; only its
    // name and summary band differ from the list.
    ViewDef statistics = assetListView(u"dw_pelxtj"_s);
    statistics.bands.summary = statisticsSummary();
    return {assetListView(u"dw_pelxqd"_s), statistics, allocationView()};
}

}  // namespace pelx
