/*
 * Defines three views of asset records: a freeform card and two grids. The card is generated from
 * kCardItems: cardField picks the kind of column, and place supplies the horizontal positions for
 * its half. The two grids are written out with the shared column builders. assetRecordViews builds
 * all three afresh on each call, and drop-down fields refer to their source views by name.
 */
#include "model/asset_record_views.h"

#include "model/column_builders.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The side of the card a field stands on; it decides the horizontal positions through place and
// the alignment through cardField.
enum class Half { Left, Right };

// One label/field pair of the asset card. A field with a list view is chosen from
// that code-table grid, which shows and stores `listColumn`.
struct CardItem {
    QString column;
    QString label;
    Half half;
    // Vertical positions are given per item because the rows are not evenly spaced: the left half
    // steps by 72, 76 or 80 units.
    int fieldY;
    int labelY;
    // Sets the column's type only when listView is empty; a list field is built as Char by
    // listColumn.
    ValueType type;
    QString listView;
    // May differ from the card's own column: 存放地点 stores the 部门名称 chosen from dw_bmwh.
    QString listColumn;
};

constexpr auto C = ValueType::Char;
constexpr auto L = ValueType::Long;
constexpr auto N = ValueType::Decimal;
constexpr auto D = ValueType::Date;

// In tab order, which crosses between the halves; 使用年限's label sits 8 units
// below its field.
const CardItem kCardItems[] = {
    {u"固定资产编号"_s, u"固定资产编号:"_s, Half::Left, 4, 4, C, {}, {}},
    {u"固定资产名称"_s, u"固定资产名称:"_s, Half::Left, 76, 76, C, {}, {}},
    {u"类别编号"_s, u"类别编号:"_s, Half::Left, 152, 152, C, u"dw_lbbh"_s, u"类别编号"_s},
    {u"类别名称"_s, u"类别名称:"_s, Half::Left, 232, 232, C, u"dw_lbmc"_s, u"类别名称"_s},
    {u"规格型号"_s, u"规格型号:"_s, Half::Left, 308, 308, C, {}, {}},
    {u"部门名称"_s, u"部门名称:"_s, Half::Left, 384, 384, C, u"dw_bmwh"_s, u"部门名称"_s},
    {u"增加方式"_s, u"增加方式:"_s, Half::Left, 460, 460, C, u"dw_zjfs"_s, u"增加方式"_s},
    {u"存放地点"_s, u"存放地点:"_s, Half::Left, 540, 540, C, u"dw_bmwh"_s, u"部门名称"_s},
    {u"使用状态"_s, u"使用状态:"_s, Half::Left, 620, 620, C, u"dw_syzk"_s, u"使用状况"_s},
    {u"使用年限"_s, u"使用年限:"_s, Half::Right, 224, 232, L, {}, {}},
    {u"开始使用日期"_s, u"开始使用日期:"_s, Half::Right, 304, 304, D, {}, {}},
    {u"原值"_s, u"原值:"_s, Half::Right, 380, 380, N, {}, {}},
    {u"净残值"_s, u"净残值:"_s, Half::Right, 456, 456, N, {}, {}},
    {u"折旧方法"_s, u"折旧方法:"_s, Half::Left, 700, 700, C, u"dw_zjff"_s, u"折旧方法"_s},
    {u"已计提月数"_s, u"已计提月数:"_s, Half::Right, 536, 536, N, {}, {}},
    {u"尚可使用月数"_s, u"尚可使用月数:"_s, Half::Right, 612, 612, N, {}, {}},
    {u"已掉累计折旧额"_s, u"累计折旧额:"_s, Half::Right, 692, 692, N, {}, {}},
    {u"尚可计提掉额"_s, u"尚可计提掉额:"_s, Half::Right, 768, 768, N, {}, {}},
    {u"折旧费用类别"_s, u"折旧费用类别:"_s, Half::Left, 776, 776, C, u"dw_zjlb"_s, u"折旧费类别"_s},
    {u"折旧率"_s, u"折旧率:"_s, Half::Right, 844, 844, N, {}, {}},
};

constexpr int kCardItemHeight = 60;
constexpr int kLabelWidth = 498;

struct HalfPlace {
    int labelX;
    int fieldX;
    int fieldWidth;
};

// Left fields end at 553 + 978 = 1531, short of the right labels at 1554, so a noticeably wider
// left field means moving the right half too.
HalfPlace place(Half half) {
    return half == Half::Left ? HalfPlace{37, 553, 978} : HalfPlace{1554, 2071, 384};
}

// Starts from a builder's defaults and then overrides them: the builder has already used the
// column name as label and right-aligned numbers, so the card's own settings must come afterwards.
ColumnDef cardField(const CardItem& item, int tabOrder) {
    const HalfPlace at = place(item.half);
    ColumnDef c =
        item.listView.isEmpty()
            ? typedColumn(item.column, item.type, at.fieldWidth, tabOrder)
            : listColumn(item.column, at.fieldWidth, tabOrder, item.listView, item.listColumn);
    // The right half is right-aligned except its date.
    c.alignment = item.half == Half::Right && item.type != D ? Alignment::Right : Alignment::Left;
    c.label = item.label;
    c.labelRect = {at.labelX, item.labelY, kLabelWidth, kCardItemHeight};
    c.field = {at.fieldX, item.fieldY, at.fieldWidth, kCardItemHeight};
    c.border = FieldBorder::Underline;
    return c;
}

ViewDef assetCard() {
    ViewDef v;
    v.name = u"dw_pelxk"_s;
    v.layout = Layout::Freeform;
    v.table = u"固定资产"_s;
    v.updateTable = v.table;
    v.key = u"固定资产编号"_s;
    int tabOrder = 0;
    // Tab order runs 10, 20 and so on to 200 in table order, so moving a row in kCardItems also
    // moves its place in the tab sequence.
    for (const CardItem& item : kCardItems) v.columns << cardField(item, tabOrder += 10);
    // The rate the reports read is typed in whole percents; left empty on a new
    // card it is not written, so that the table's default applies.
    v.columns.last().format = u"0%"_s;
    v.columns.last().tableDefault = true;
    v.headerHeight = 0;
    // The lowest field ends at 844 + 60 = 904, inside this height.
    v.detailHeight = 920;
    v.background = Background::ButtonFace;
    return v;
}

// Here 编号 is an ordinary key with its own tab stop, unlike in borrowGrid. Only 日期 is preset to
// today; 减少日期 is given no initial value.
ViewDef movementGrid() {
    return gridView(u"dw_zclx"_s, u"资产流向"_s, u"编号"_s,
                    {
                        textColumn(u"编号"_s, 270, 10),
                        startsToday(dateColumn(u"日期"_s, 384, 20)),
                        textColumn(u"凭证号"_s, 238, 30),
                        textColumn(u"资产名称"_s, 494, 40),
                        numberColumn(u"资产原值"_s, N, 315, 50),
                        numberColumn(u"可使用年限"_s, L, 288, 60),
                        numberColumn(u"累计折旧"_s, N, 297, 70),
                        numberColumn(u"资产净值"_s, N, 288, 80),
                        dateColumn(u"减少日期"_s, 347, 90),
                        textColumn(u"减少凭证号"_s, 283, 100),
                        numberColumn(u"减少价格"_s, N, 302, 110),
                        listColumn(u"减少原因"_s, 306, 120, u"d_jsyy"_s, u"减少原因"_s),
                    },
                    LabelStyle::Raised);
}

// 编号 is numbered by the database and never shown; it stands hidden at the right end.
ColumnDef hiddenKey(const QString& name, int width) {
    ColumnDef c = numberColumn(name, L, width, 0);
    c.visible = false;
    c.updatable = false;
    return c;
}

ViewDef borrowGrid() {
    ViewDef v = gridView(u"dw_zcjh"_s, u"借还记录"_s, u"编号"_s,
                         {
                             listColumn(u"员工姓名"_s, 553, 10, u"d_yg"_s, u"姓名"_s),
                             listColumn(u"借用物品"_s, 466, 20, u"d_pelx"_s, u"固定资产名称"_s),
                             startsToday(dateColumn(u"借用日期"_s, 384, 30)),
                             textColumn(u"归还"_s, 219, 40),
                             dateColumn(u"归还日期"_s, 384, 50),
                             // A typed remark is kept like every other entry.
                             textColumn(u"备注"_s, 521, 60),
                             hiddenKey(u"编号"_s, 306),
                         },
                         LabelStyle::Raised);
    // Matches hiddenKey, whose column is not updatable: a new row's 编号 comes from the database,
    // not from the grid.
    v.keyAssignedByDatabase = true;
    return v;
}

}  // namespace

QList<ViewDef> assetRecordViews() {
    return {assetCard(), movementGrid(), borrowGrid()};
}

}  // namespace pelx
