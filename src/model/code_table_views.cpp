/*
 * Builds one single-column grid per row of kCodeTables, where the column is also the key and its
 * name the label. The asset card's drop-down fields refer to these views and columns by name: 使用状态
 * on the card, for example, reads 使用状况 from dw_syzk.
 */
#include "model/code_table_views.h"

#include "model/column_builders.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

struct CodeTable {
    QString view;
    QString table;
    QString column;
    int width;
};

// The table 使用状态 holds the column 使用状况.
const CodeTable kCodeTables[] = {
    {u"dw_lbbh"_s, u"类别编号"_s, u"类别编号"_s, 1061},
    {u"dw_lbmc"_s, u"类别名称"_s, u"类别名称"_s, 1353},
    {u"dw_bmwh"_s, u"部门名称"_s, u"部门名称"_s, 1413},
    {u"dw_zjfs"_s, u"增加方式"_s, u"增加方式"_s, 1179},
    {u"dw_syzk"_s, u"使用状态"_s, u"使用状况"_s, 997},
    {u"dw_zjff"_s, u"折旧方法"_s, u"折旧方法"_s, 1312},
    {u"dw_jsyy"_s, u"减少原因"_s, u"减少原因"_s, 1330},
    {u"dw_zjlb"_s, u"折旧费类别"_s, u"折旧费类别"_s, 1239},
};

}  // namespace

QList<ViewDef> codeTableViews() {
    QList<ViewDef> views;
    for (const CodeTable& t : kCodeTables)
        views << gridView(t.view, t.table, t.column, {textColumn(t.column, t.width, 10)});
    return views;
}

}  // namespace pelx
