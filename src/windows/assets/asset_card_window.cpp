#include "windows/assets/asset_card_window.h"

#include "dataview/widgets/data_view_control.h"
#include "ui/globals.h"
#include "ui/window_units.h"

#include <QGroupBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pelx {

ListWindowDef AssetCardWindow::definition() {
    ListWindowDef d;
    d.name = u"w_pelxk"_s;
    d.title = u"固定资产卡片"_s;
    d.view = u"dw_pelxk"_s;
    d.table = u"固定资产"_s;
    d.width = 2839;
    d.height = 1480;
    d.dataView = {32, 188, 2734, 1168};
    d.addSetsColumn = false;
    return d;
}

AssetCardWindow::AssetCardWindow(Globals& globals, QWidget* parent)
    : ListWindow(definition(), globals, parent) {
    cb_4->setGeometry(unitsToPixels(379, 52, 315, 92));
    cb_5->setGeometry(unitsToPixels(699, 52, 315, 92));
    cb_3->hide();
    cb_2->hide();
    gb_1->setGeometry(unitsToPixels(32, 0, 1033, 180));
}

// The columns are left editable; on an empty register (or a failed retrieval)
// an empty first card is offered and "确定" is the way on.
void AssetCardWindow::open() {
    dw_1->settransobject(*globals_.sqlca);
    const int zrow = dw_1->retrieve();
    if (zrow >= 1) return;
    const int row = dw_1->insertrow(0);
    dw_1->scrolltorow(row);
    dw_1->setrow(row);
    dw_1->setfocus();
    cb_1->setEnabled(false);
    cb_4->setEnabled(true);
}

// Unlike the list's add, the card takes no typed text first and keeps the
// current column.
void AssetCardWindow::add() {
    appendRow();
}

void AssetCardWindow::rowClicked(int) {}

QWidget* makeAssetCardWindow(Globals& globals) {
    auto* window = new AssetCardWindow(globals);
    window->open();
    return window;
}

}  // namespace pelx
