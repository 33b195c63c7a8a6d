#include "windows/reports/reports_windows.h"

#include "ui/placeholder_sheet.h"

using namespace Qt::StringLiterals;

namespace pelx {

WindowCatalog reportWindows() {
    return {
        {u"w_pelxqd"_s, u"固定资产清单"_s, {3575, 1868}, controlMenuOnly, makePlaceholderSheet},
        {u"w_pelxtj"_s, u"固定资产统计"_s, {3575, 1868}, controlMenuOnly, makePlaceholderSheet},
        {u"w_zjfp"_s,
         u"折旧费用分配表"_s,
         {3968, 1864},
         controlMenuOnly | Qt::WindowMinimizeButtonHint,
         makePlaceholderSheet},
    };
}

}  // namespace pelx
