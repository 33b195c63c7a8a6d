#include "model/drop_down_views.h"

#include "model/column_builders.h"

using namespace Qt::StringLiterals;

namespace pelx {

// No window writes through these views; d_yg does not even name a table to write.
QList<ViewDef> dropDownViews() {
    return {
        gridView(u"d_user"_s, u"用户管理"_s, u"编号"_s,
                 {textColumn(u"编号"_s, 283, 10), textColumn(u"用户名"_s, 347, 20)}),
        gridView(u"d_yg"_s, u"员工信息"_s, QString(),
                 {textColumn(u"姓名"_s, 311, 0), textColumn(u"部门"_s, 325, 0)}),
        gridView(u"d_bmxx"_s, u"部门名称"_s, u"部门名称"_s, {textColumn(u"部门名称"_s, 590, 10)}),
        gridView(u"d_jsyy"_s, u"减少原因"_s, u"减少原因"_s, {textColumn(u"减少原因"_s, 261, 10)}),
        gridView(u"d_pelx"_s, u"固定资产"_s, u"固定资产编号"_s,
                 {textColumn(u"固定资产编号"_s, 366, 10), textColumn(u"固定资产名称"_s, 384, 20)}),
    };
}

}  // namespace pelx
