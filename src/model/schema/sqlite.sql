-- The register's thirteen tables for SQLite, and its change history.
-- Text columns are char(50): the data views keep a value within 50 bytes of GBK
-- before sending it. decimal(18,2) keeps the two places of money amounts; dates
-- are stored as 'YYYY-MM-DD'.

CREATE TABLE "类别编号" (
    "类别编号" char(50) NOT NULL PRIMARY KEY
);

CREATE TABLE "类别名称" (
    "类别名称" char(50) NOT NULL PRIMARY KEY
);

CREATE TABLE "部门名称" (
    "部门名称" char(50) NOT NULL PRIMARY KEY
);

CREATE TABLE "增加方式" (
    "增加方式" char(50) NOT NULL PRIMARY KEY
);

CREATE TABLE "使用状态" (
    "使用状况" char(50) NOT NULL PRIMARY KEY
);

CREATE TABLE "折旧方法" (
    "折旧方法" char(50) NOT NULL PRIMARY KEY
);

CREATE TABLE "减少原因" (
    "减少原因" char(50) NOT NULL PRIMARY KEY
);

CREATE TABLE "折旧费类别" (
    "折旧费类别" char(50) NOT NULL PRIMARY KEY
);

-- 密码 holds the password's hash, which is longer than 50 characters.
CREATE TABLE "用户管理" (
    "编号"   char(50) NOT NULL PRIMARY KEY,
    "用户名" char(50),
    "密码"   varchar(255),
    "权限"   char(50)
);

CREATE TABLE "员工信息" (
    "编号" char(50) NOT NULL PRIMARY KEY,
    "姓名" char(50),
    "部门" char(50),
    "职位" char(50)
);

-- 折旧率 is read by the depreciation reports as the residual-value rate; the
-- asset card writes it when one is typed, and an asset without one has 5 %.
CREATE TABLE "固定资产" (
    "固定资产编号"   char(50) NOT NULL PRIMARY KEY,
    "固定资产名称"   char(50),
    "类别编号"       char(50),
    "类别名称"       char(50),
    "规格型号"       char(50),
    "部门名称"       char(50),
    "增加方式"       char(50),
    "存放地点"       char(50),
    "使用状态"       char(50),
    "使用年限"       INTEGER,
    "开始使用日期"   date,
    "原值"           decimal(18,2),
    "净残值"         decimal(18,2),
    "折旧方法"       char(50),
    "已计提月数"     decimal(18,2),
    "尚可使用月数"   decimal(18,2),
    "已掉累计折旧额" decimal(18,2),
    "尚可计提掉额"   decimal(18,2),
    "折旧费用类别"   char(50),
    "折旧率"         decimal(18,2) DEFAULT 0.05
);

CREATE TABLE "资产流向" (
    "编号"       char(50) NOT NULL PRIMARY KEY,
    "日期"       date,
    "凭证号"     char(50),
    "资产名称"   char(50),
    "资产原值"   decimal(18,2),
    "可使用年限" INTEGER,
    "累计折旧"   decimal(18,2),
    "资产净值"   decimal(18,2),
    "减少日期"   date,
    "减少凭证号" char(50),
    "减少价格"   decimal(18,2),
    "减少原因"   char(50)
);

-- The borrow/return grid never gives 编号 a value: the database numbers each new row.
CREATE TABLE "借还记录" (
    "编号"     INTEGER PRIMARY KEY AUTOINCREMENT,
    "员工姓名" char(50),
    "借用物品" char(50),
    "借用日期" date,
    "归还"     char(50),
    "归还日期" date,
    "备注"     char(50)
);

-- The change history: one row per row a committed change added, changed or
-- deleted, written in the change's own transaction. A register written before it
-- has it added at an administrator's first start (historyStatements()).
-- 内容 is a JSON array of {"列","原值","新值"}; a password's values are never kept.
CREATE TABLE "操作日志" (
    "编号" INTEGER PRIMARY KEY AUTOINCREMENT,
    "时间" datetime NOT NULL,     -- 'yyyy-MM-dd HH:mm:ss', local time
    "帐号" char(50) NOT NULL,     -- 用户管理.编号 of the account logged in
    "窗口" varchar(50),           -- the title of the window the change was made in
    "表名" varchar(50) NOT NULL,
    "键值" varchar(255) NOT NULL, -- the row's key as text
    "操作" char(50) NOT NULL,     -- 增加, 修改 or 删除
    "内容" text
);
CREATE INDEX "操作日志_表名_键值" ON "操作日志" ("表名", "键值");
CREATE INDEX "操作日志_时间" ON "操作日志" ("时间");
