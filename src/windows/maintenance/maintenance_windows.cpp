/*
 * Puts the catalogue together by appending: nine list windows, the password window, the employee
 * list and last the change log.
 */
#include "windows/maintenance/maintenance_windows.h"

#include "windows/maintenance/change_log_window.h"
#include "windows/maintenance/list_window_instances.h"
#include "windows/maintenance/password_change_window.h"

using namespace Qt::StringLiterals;

namespace pelx {

WindowCatalog maintenanceWindows() {
    WindowCatalog catalog;
    // Append order is catalogue order. Each name must exist in listWindowInstances, which also
    // defines w_zclx and w_zcjh, not added here.
    for (const QString& name : {u"w_lbbh"_s, u"w_lbmc"_s, u"w_bmwh"_s, u"w_zjfs"_s, u"w_syzk"_s,
                                u"w_zjff"_s, u"w_jsyy"_s, u"w_zjlb"_s, u"w_yhwh"_s})
        catalog << listWindowEntry(name);
    catalog << WindowEntry{
        u"w_xgmm"_s, u"修改密码"_s, {1280, 812}, controlMenuOnly, makePasswordChangeWindow};
    catalog << listWindowEntry(u"w_yggl"_s);
    catalog << WindowEntry{
        ChangeLogWindow::kName, u"操作日志"_s, {3575, 1868}, controlMenuOnly, makeChangeLogWindow};
    return catalog;
}

}  // namespace pelx
