/*
 * Builds the view definitions for the store tests and the SQL for the tables beneath them. Each
 * view has to agree with its table in table name, column names and key, so change them in pairs.
 * Between them they cover a lone key column, mixed value types and a key assigned by the database.
 */
#include "store_test_views.h"

#include "model/column_builders.h"

using namespace Qt::StringLiterals;

namespace pelx::test {

ViewDef codeTableView() {
    ViewDef v;
    v.name = u"dw_lbbh"_s;
    v.table = v.updateTable = v.key = u"类别编号"_s;
    v.columns << typedColumn(u"类别编号"_s, ValueType::Char, 0, 10);
    // Matches the VARCHAR(50) of the table.
    v.columns[0].limit = 50;
    return v;
}

ViewDef assetView() {
    ViewDef v;
    v.name = u"dw_asset"_s;
    v.table = v.updateTable = u"资产"_s;
    v.key = u"编号"_s;
    v.columns << typedColumn(u"编号"_s, ValueType::Char, 0, 10)
              << typedColumn(u"名称"_s, ValueType::Char, 0, 20)
              << typedColumn(u"年限"_s, ValueType::Long, 0, 30)
              << typedColumn(u"原值"_s, ValueType::Decimal, 0, 40)
              << typedColumn(u"日期"_s, ValueType::Date, 0, 50)
              << typedColumn(u"备注"_s, ValueType::Char, 0, 60);
    // Found by position: index 5 is 备注, so a column inserted before it shifts this.
    v.columns[5].updatable = false;
    return v;
}

ViewDef borrowView() {
    ViewDef v;
    v.name = u"dw_zcjh"_s;
    v.table = v.updateTable = u"借还记录"_s;
    v.key = u"编号"_s;
    // Goes with AUTOINCREMENT in borrowTableSql(): an insert leaves the key to the database.
    v.keyAssignedByDatabase = true;
    v.columns << typedColumn(u"员工姓名"_s, ValueType::Char, 0, 10)
              << typedColumn(u"借用日期"_s, ValueType::Date, 0, 20)
              << typedColumn(u"备注"_s, ValueType::Char, 0, 30)
              << typedColumn(u"编号"_s, ValueType::Long, 0, 0);
    v.columns[1].initial = u"today"_s;
    v.columns[2].updatable = false;
    // The key is hidden but stays a column, so each row still carries it.
    v.columns[3].visible = false;
    return v;
}

QString codeTableSql() {
    return u"CREATE TABLE 类别编号 (类别编号 VARCHAR(50) PRIMARY KEY)"_s;
}

QString assetTableSql() {
    return u"CREATE TABLE 资产 (编号 VARCHAR(50) PRIMARY KEY, 名称 VARCHAR(50), 年限 INTEGER, "
           u"原值 DECIMAL(18,2), 日期 DATE, 备注 VARCHAR(50))"_s;
}

QString borrowTableSql() {
    return u"CREATE TABLE 借还记录 (编号 INTEGER PRIMARY KEY AUTOINCREMENT, "
           u"员工姓名 VARCHAR(50) NOT NULL, 借用日期 DATE, 备注 VARCHAR(50))"_s;
}

}  // namespace pelx::test
