#pragma once

#include "dataview/core/view_definition.h"

namespace pelx {

// dw_czrz: the change log, newest entry first, read-only. Its retrieval
// arguments narrow it down, each left empty for every value: "起始日期" (the
// first day), "截止日期" (the day after the last), "帐号", "表名", "键值".
// compute_1 shows 内容 readable beside the column as stored.
ViewDef changeLogView();

}  // namespace pelx
