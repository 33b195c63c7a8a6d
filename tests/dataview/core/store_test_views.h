#pragma once

#include "dataview/core/view_definition.h"
#include "model/column_builders.h"

namespace pelx::test {

// Small view definitions over the fixture tables of the store tests, their
// columns made as the register's own.

// 类别编号(类别编号 char(50) key): a code table.
ViewDef codeTableView();
// 资产(编号 key, 名称, 年限 long, 原值 decimal, 日期 date, 备注 not written back).
ViewDef assetView();
// 借还记录(编号 long key assigned by the database and hidden, 员工姓名, 借用日期 today, 备注).
ViewDef borrowView();

// The SQL that creates each fixture table.
QString codeTableSql();
QString assetTableSql();
QString borrowTableSql();

}  // namespace pelx::test
