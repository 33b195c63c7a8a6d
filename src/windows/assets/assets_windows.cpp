#include "windows/assets/assets_windows.h"

#include "windows/assets/asset_card_window.h"
#include "windows/maintenance/list_window_instances.h"

using namespace Qt::StringLiterals;

namespace pelx {

WindowCatalog assetWindows() {
    return {
        {u"w_pelxk"_s, u"固定资产卡片"_s, {2839, 1480}, controlMenuOnly, makeAssetCardWindow},
        listWindowEntry(u"w_zclx"_s),
        listWindowEntry(u"w_zcjh"_s),
    };
}

}  // namespace pelx
