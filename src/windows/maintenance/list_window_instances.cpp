/*
 * Holds the definitions of the list windows and turns one, found by name, into a catalogue entry.
 * The list is built on the first call and lives until the program ends. The entries depend on
 * that: each builder keeps a reference to its definition and reads it only when the window is
 * opened.
 */
#include "windows/maintenance/list_window_instances.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The right edges come to 32+1655=1687, 32+1669=1701 and 41+1669=1710 units, all inside the 1751
// of the windows that use them.
constexpr UnitRect kNarrow = {32, 188, 1655, 1548};
constexpr UnitRect kWide = {32, 188, 1669, 1548};
constexpr UnitRect kWideLower = {41, 192, 1669, 1548};

// The login never takes an empty password: saving an account without one asks.
ListWindowDef accountList() {
    ListWindowDef d = {u"w_yhwh"_s, u"用户维护"_s,         u"dw_yhx"_s, u"用户管理"_s,
                       2066,        {32, 188, 1970, 1548}, true};
    // Set by name because height stands before it in the struct; this way height keeps its default
    // of 1852.
    d.askIfEmpty = {u"密码"_s, u"第%1行的用户没有设置密码，将无法登陆。仍要保存吗？"_s};
    return d;
}

}  // namespace

const QList<ListWindowDef>& listWindowInstances() {
    static const QList<ListWindowDef> instances = {
        {u"w_lbbh"_s, u"类别编号"_s, u"dw_lbbh"_s, u"类别编号"_s, 1751, kNarrow, true},
        {u"w_lbmc"_s, u"类别名称"_s, u"dw_lbmc"_s, u"类别名称"_s, 1751, kNarrow, true},
        {u"w_bmwh"_s, u"部门维护"_s, u"dw_bmwh"_s, u"部门名称"_s, 1751, kWide, false},
        {u"w_zjfs"_s, u"增加方式"_s, u"dw_zjfs"_s, u"增加方式"_s, 1751, kWide, false},
        {u"w_syzk"_s, u"使用状况"_s, u"dw_syzk"_s, u"使用状态"_s, 1751, kWide, false},
        {u"w_zjff"_s, u"折旧方法"_s, u"dw_zjff"_s, u"折旧方法"_s, 1751, kWide, false},
        {u"w_jsyy"_s, u"减少原因"_s, u"dw_jsyy"_s, u"减少原因"_s, 1751, kWideLower, false},
        {u"w_zjlb"_s, u"折旧费类别"_s, u"dw_zjlb"_s, u"折旧费类别"_s, 1751, kWideLower, false},
        accountList(),
        {u"w_yggl"_s,
         u"员工管理"_s,
         u"dw_yggl"_s,
         u"员工信息"_s,
         2075,
         {32, 188, 1970, 1548},
         true},
        {u"w_zclx"_s,
         u"资产流向"_s,
         u"dw_zclx"_s,
         u"资产流向"_s,
         4137,
         {32, 188, 4050, 1548},
         true},
        {u"w_zcjh"_s,
         u"资产借还记录"_s,
         u"dw_zcjh"_s,
         u"借还记录"_s,
         2802,
         {32, 188, 2720, 1548},
         true},
    };
    return instances;
}

WindowEntry listWindowEntry(const QString& name) {
    for (const ListWindowDef& definition : listWindowInstances()) {
        // Names are compared exactly, and the first match wins.
        if (definition.name != name) continue;
        return {definition.name,
                definition.title,
                {definition.width, definition.height},
                controlMenuOnly,
                [&definition](Globals& globals) { return makeListWindow(definition, globals); }};
    }
    // A name that no definition has must not be passed: reaching this point is undefined
    // behaviour.
    Q_UNREACHABLE();
}

}  // namespace pelx
