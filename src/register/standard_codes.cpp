/*
 * Supplies the starting values of the code tables as a fixed list built anew on each call, without
 * touching a database.
 */
#include "register/standard_codes.h"

using namespace Qt::StringLiterals;

namespace pelx {

QList<CodeTableValues> standardCodes() {
    // Each entry gives table, column and values in that order. Table and column names mostly
    // agree, but table 使用状态 has the column 使用状况, so neither can be derived from the other.
    return {
        {u"类别编号"_s, u"类别编号"_s, {u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s}},
        {u"类别名称"_s,
         u"类别名称"_s,
         {u"房屋及建筑物"_s, u"机器设备"_s, u"运输设备"_s, u"电子设备"_s, u"办公设备"_s,
          u"家具用具"_s}},
        {u"部门名称"_s,
         u"部门名称"_s,
         {u"行政部"_s, u"财务部"_s, u"人事部"_s, u"技术部"_s, u"生产部"_s, u"销售部"_s, u"仓库"_s}},
        {u"增加方式"_s,
         u"增加方式"_s,
         {u"购入"_s, u"自建"_s, u"投资者投入"_s, u"捐赠"_s, u"融资租入"_s, u"盘盈"_s, u"调拨"_s}},
        {u"使用状态"_s,
         u"使用状况"_s,
         {u"在用"_s, u"未使用"_s, u"停用"_s, u"经营性租出"_s, u"维修中"_s}},
        {u"折旧方法"_s,
         u"折旧方法"_s,
         {u"平均年限法"_s, u"年数总和法"_s, u"双倍余额递减法"_s, u"工作量法"_s}},
        {u"减少原因"_s,
         u"减少原因"_s,
         {u"出售"_s, u"报废"_s, u"毁损"_s, u"盘亏"_s, u"对外投资"_s, u"捐赠转出"_s}},
        {u"折旧费类别"_s,
         u"折旧费类别"_s,
         {u"管理费用"_s, u"制造费用"_s, u"销售费用"_s, u"研发费用"_s}},
    };
}

}  // namespace pelx
