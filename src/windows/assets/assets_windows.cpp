#include "windows/assets/assets_windows.h"

#include "ui/placeholder_sheet.h"

using namespace Qt::StringLiterals;

namespace pelx {

WindowCatalog assetWindows() {
    return {
        {u"w_pelxk"_s, u"固定资产卡片"_s, {2839, 1480}, controlMenuOnly, makePlaceholderSheet},
        {u"w_zclx"_s, u"资产流向"_s, {4137, 1852}, controlMenuOnly, makePlaceholderSheet},
        {u"w_zcjh"_s, u"资产借还记录"_s, {2802, 1852}, controlMenuOnly, makePlaceholderSheet},
    };
}

}  // namespace pelx
