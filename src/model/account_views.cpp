#include "model/account_views.h"

#include "model/column_builders.h"
#include "model/login_view.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The only Tags of the register: the required-column check demands a value in a
// column whose Tag holds "y".
ColumnDef required(ColumnDef column) {
    column.tag = u"y"_s;
    return column;
}

// The typed password is kept as its hash; the field never shows it. It takes
// what the login takes, measured as typed.
ColumnDef passwordColumn(const QString& name, int width, int tabOrder) {
    ColumnDef c = textColumn(name, width, tabOrder);
    c.charWidth = kPasswordBytes;
    c.edit = EditStyle::Password;
    c.limit = 0;
    c.storedAsHash = true;
    return c;
}

ColumnDef rightsColumn(const QString& name, int width, int tabOrder) {
    ColumnDef c = textColumn(name, width, tabOrder);
    c.edit = EditStyle::DropDownList;
    c.limit = 0;
    c.values = {{u"管理员"_s, u"管理员"_s}, {u"操作员"_s, u"操作员"_s}};
    c.initial = u"管理员"_s;
    return c;
}

ViewDef userList() {
    return gridView(u"dw_yhx"_s, u"用户管理"_s, u"编号"_s,
                    {
                        required(textColumn(u"编号"_s, 402, 10)),
                        required(textColumn(u"用户名"_s, 462, 20)),
                        passwordColumn(u"密码"_s, 457, 30),
                        rightsColumn(u"权限"_s, 425, 40),
                    },
                    LabelStyle::Raised);
}

ViewDef employeeList() {
    return gridView(u"dw_yggl"_s, u"员工信息"_s, u"编号"_s,
                    {
                        textColumn(u"编号"_s, 407, 10),
                        textColumn(u"姓名"_s, 457, 20),
                        listColumn(u"部门"_s, 448, 30, u"d_bmxx"_s, u"部门名称"_s),
                        textColumn(u"职位"_s, 503, 40),
                    },
                    LabelStyle::Raised);
}

}  // namespace

QList<ViewDef> accountViews() {
    return {userList(), employeeList()};
}

}  // namespace pelx
