#include "windows/maintenance/maintenance_windows.h"

#include "ui/placeholder_sheet.h"

using namespace Qt::StringLiterals;

namespace pelx {

WindowCatalog maintenanceWindows() {
    return {
        {u"w_lbbh"_s, u"类别编号"_s, {1751, 1852}, controlMenuOnly, makePlaceholderSheet},
        {u"w_lbmc"_s, u"类别名称"_s, {1751, 1852}, controlMenuOnly, makePlaceholderSheet},
        {u"w_bmwh"_s, u"部门维护"_s, {1751, 1852}, controlMenuOnly, makePlaceholderSheet},
        {u"w_zjfs"_s, u"增加方式"_s, {1751, 1852}, controlMenuOnly, makePlaceholderSheet},
        {u"w_syzk"_s, u"使用状况"_s, {1751, 1852}, controlMenuOnly, makePlaceholderSheet},
        {u"w_zjff"_s, u"折旧方法"_s, {1751, 1852}, controlMenuOnly, makePlaceholderSheet},
        {u"w_jsyy"_s, u"减少原因"_s, {1751, 1852}, controlMenuOnly, makePlaceholderSheet},
        {u"w_zjlb"_s, u"折旧费类别"_s, {1751, 1852}, controlMenuOnly, makePlaceholderSheet},
        {u"w_yhwh"_s, u"用户维护"_s, {2066, 1852}, controlMenuOnly, makePlaceholderSheet},
        {u"w_xgmm"_s, u"修改密码"_s, {1280, 812}, controlMenuOnly, makePlaceholderSheet},
        {u"w_yggl"_s, u"员工管理"_s, {2075, 1852}, controlMenuOnly, makePlaceholderSheet},
    };
}

}  // namespace pelx
