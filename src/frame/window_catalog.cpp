/*
 * Holds the fixed list of windows that can be opened by name, and the lookup over it. The names
 * are the w_ strings that MainMenu sends with openWindow, so a rename has to be made in both
 * tables. The menu also sends names without a row here, such as w_backup, and findWindow answers
 * those with nullptr.
 */
#include "window_catalog.h"

#include "placeholder_sheet.h"

using namespace Qt::StringLiterals;

namespace pelx {

const QList<WindowEntry>& windowCatalog() {
    static const QList<WindowEntry> windows = {
        {u"w_lbbh"_s, u"类别编号"_s, {1751, 1852}, makePlaceholderSheet},
        {u"w_lbmc"_s, u"类别名称"_s, {1751, 1852}, makePlaceholderSheet},
        {u"w_bmwh"_s, u"部门维护"_s, {1751, 1852}, makePlaceholderSheet},
        {u"w_zjfs"_s, u"增加方式"_s, {1751, 1852}, makePlaceholderSheet},
        {u"w_syzk"_s, u"使用状况"_s, {1751, 1852}, makePlaceholderSheet},
        {u"w_zjff"_s, u"折旧方法"_s, {1751, 1852}, makePlaceholderSheet},
        {u"w_jsyy"_s, u"减少原因"_s, {1751, 1852}, makePlaceholderSheet},
        {u"w_zjlb"_s, u"折旧费类别"_s, {1751, 1852}, makePlaceholderSheet},
        {u"w_yhwh"_s, u"用户维护"_s, {2066, 1852}, makePlaceholderSheet},
        {u"w_xgmm"_s, u"修改密码"_s, {1280, 812}, makePlaceholderSheet},
        {u"w_yggl"_s, u"员工管理"_s, {2075, 1852}, makePlaceholderSheet},
        {u"w_pelxk"_s, u"固定资产卡片"_s, {2839, 1480}, makePlaceholderSheet},
        {u"w_zclx"_s, u"资产流向"_s, {4137, 1852}, makePlaceholderSheet},
        {u"w_zcjh"_s, u"资产借还记录"_s, {2802, 1852}, makePlaceholderSheet},
        {u"w_pelxqd"_s, u"固定资产清单"_s, {3575, 1868}, makePlaceholderSheet},
        {u"w_pelxtj"_s, u"固定资产统计"_s, {3575, 1868}, makePlaceholderSheet},
        {u"w_zjfp"_s, u"折旧费用分配表"_s, {3968, 1864}, makePlaceholderSheet},
    };
    return windows;
}

const WindowEntry* findWindow(const QString& name) {
    // Iterates by reference, because the returned pointer must point into the static list; it
    // stays valid until the program ends.
    for (const WindowEntry& entry : windowCatalog()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace pelx
