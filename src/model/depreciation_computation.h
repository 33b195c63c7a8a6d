#pragma once

#include "dataview/core/view_definition.h"

namespace pelx {

// The computed columns yf, lj, by and jz of a view over 固定资产, evaluated by the
// depreciation figures for the month of the first retrieval argument (rq) from
// the row's 开始使用日期, 使用年限, 原值, 折旧率 and 折旧方法. The columns are
// looked up in `view` once.
RowComputation depreciationComputation(const ViewDef& view);

}  // namespace pelx
