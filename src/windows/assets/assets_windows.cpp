/*
 * Lists the assets windows for the catalogue, pairing each name, title and size with the function
 * that makes the window.
 */
#include "windows/assets/assets_windows.h"

#include "windows/assets/asset_card_window.h"
#include "windows/assets/card_import_window.h"
#include "windows/maintenance/list_window_instances.h"

using namespace Qt::StringLiterals;

namespace pelx {

WindowCatalog assetWindows() {
    // The card entry takes its name, title and size from the window's own definition, so the two
    // cannot drift apart.
    const ListWindowDef card = AssetCardWindow::definition();
    return {
        {card.name, card.title, {card.width, card.height}, controlMenuOnly, makeAssetCardWindow},
        {u"w_pelxdr"_s, u"固定资产导入"_s, {2600, 2000}, controlMenuOnly, makeCardImportWindow},
        listWindowEntry(u"w_zclx"_s),
        listWindowEntry(u"w_zcjh"_s),
    };
}

}  // namespace pelx
