/*
 * Defines the grid over the history table, with a computed column that puts the stored JSON into
 * words. Passing an empty key to gridView is what makes it read-only: no update table is set and
 * every column is marked not updatable.
 */
#include "model/change_log_view.h"

#include "model/change_description.h"
#include "model/column_builders.h"
#include "model/schema_script.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Shown, never edited: no column takes the keyboard.
ColumnDef shownText(const QString& name, int width) {
    return textColumn(name, width, 0);
}

ColumnDef readableContent() {
    ColumnDef c = shownText(u"compute_1"_s, 1600);
    c.label = u"修改内容"_s;
    c.labelName = u"t_1"_s;
    c.computed = true;
    c.updatable = false;
    return c;
}

}  // namespace

ViewDef changeLogView() {
    ViewDef v = gridView(u"dw_czrz"_s, historyTable(), QString(),
                         {
                             numberColumn(u"编号"_s, ValueType::Long, 183, 0),
                             shownText(u"时间"_s, 622),
                             shownText(u"帐号"_s, 283),
                             shownText(u"窗口"_s, 393),
                             shownText(u"表名"_s, 302),
                             shownText(u"键值"_s, 393),
                             shownText(u"操作"_s, 183),
                             readableContent(),
                             shownText(u"内容"_s, 1600),
                         },
                         LabelStyle::Raised);
    v.arguments = QStringList{u"起始日期"_s, u"截止日期"_s, u"帐号"_s, u"表名"_s, u"键值"_s};
    // The lower bound is included and the upper one excluded: for days 1 to 3, 截止日期 is the 4th, so
    // entries made late on the 3rd still match.
    v.conditions = {
        {u"时间"_s, Comparison::AtLeast, u"起始日期"_s},
        {u"时间"_s, Comparison::LessThan, u"截止日期"_s},
        {u"帐号"_s, Comparison::Equal, u"帐号"_s},
        {u"表名"_s, Comparison::Equal, u"表名"_s},
        {u"键值"_s, Comparison::Equal, u"键值"_s},
    };
    // 编号 settles the order of entries that share the same 时间.
    v.order = {{u"时间"_s, true}, {u"编号"_s, true}};
    const int content = v.columnIndex(u"内容"_s);
    const int readable = v.columnIndex(u"compute_1"_s);
    // The positions are captured as numbers, so the columns must not be reordered after this
    // point. A missing 内容 stays an invalid QVariant rather than becoming empty text.
    v.computation = [content, readable](QVariantList& row, const QVariantList&) {
        const QVariant stored = row.at(content);
        row[readable] =
            stored.isValid() ? QVariant(changeDescription(stored.toString())) : QVariant();
    };
    return v;
}

}  // namespace pelx
