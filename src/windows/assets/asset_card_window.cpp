#include "windows/assets/asset_card_window.h"

#include "dataview/widgets/context_menu.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/window_retrieval.h"
#include "ui/globals.h"
#include "ui/message_boxes.h"
#include "ui/sheet_opener.h"
#include "ui/window_controls.h"
#include "ui/window_units.h"
#include "windows/assets/card_position_label.h"
#include "windows/maintenance/change_log_window.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kCode = u"固定资产编号"_s;

}  // namespace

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
    st_1 = new CardPositionLabel(*dw_1, this);
    st_1->setObjectName(u"st_1"_s);
    st_1->setGeometry(unitsToPixels(1106, 52, 800, 92));
    dw_1->contextMenu().addEntries([this](QMenu& menu) { addCardEntries(menu); });
}

// The columns are left editable; on an empty register an empty first card is
// offered and "确定" is the way on. A retrieval that failed offers none: the
// register is not known to be empty.
void AssetCardWindow::open() {
    dw_1->settransobject(*globals_.sqlca);
    retrieval_->request({}, [this](int rows) {
        if (rows < 1) offerEmptyCard();
    });
}

// The keyboard goes to the card only in the window in front: a sheet behind
// that is given the keyboard comes to the front.
void AssetCardWindow::offerEmptyCard() {
    const int row = dw_1->insertrow(0);
    dw_1->scrolltorow(row);
    dw_1->setrow(row);
    if (isInFront(this)) dw_1->setfocus();
    cb_1->setEnabled(false);
    cb_4->setEnabled(true);
}

// Unlike the list's add, the card takes no typed text first and keeps the
// current column.
void AssetCardWindow::add() {
    appendRow();
}

void AssetCardWindow::rowClicked(int) {}

// Only the administrator corrects or deletes a stored card, or reads its
// history. The correction is the save of "确定" (it writes every change pending
// in the view) and leaves the window's state as it was; a card is deleted only
// while no other change is pending, which the deletion would write unasked.
void AssetCardWindow::addCardEntries(QMenu& menu) {
    if (globals_.ls_qx != u"管理员"_s) return;
    menu.addAction(u"保存对此卡片的修改"_s, this, [this] { saveChanges(); })
        ->setEnabled(currentCardChanged());
    menu.addAction(u"删除此卡片"_s, this, [this] { removeCard(); })
        ->setEnabled(onlyCurrentCardPending());
    menu.addAction(u"查看历史"_s, this, [this] { showHistory(); })
        ->setEnabled(storedCode().has_value() && globals_.sheets);
}

// The code the current card is stored under: a new card has no history yet.
std::optional<QString> AssetCardWindow::storedCode() const {
    const int row = dw_1->getrow();
    const RowStatus status = dw_1->store().rowStatus(row);
    if (row < 1 || status == RowStatus::New || status == RowStatus::NewModified) return {};
    const QVariant code = dw_1->store().originalItem(row, dw_1->store().columnNumber(kCode));
    if (!code.isValid()) return {};
    return code.toString();
}

// The history of the code as stored, also while the card shows another one typed.
void AssetCardWindow::showHistory() {
    const std::optional<QString> code = storedCode();
    if (!code) return;
    auto* log = qobject_cast<ChangeLogWindow*>(globals_.sheets->opensheet(ChangeLogWindow::kName));
    if (log) log->showHistory(definition().table, *code);
}

bool AssetCardWindow::currentCardChanged() const {
    const RowStatus status = dw_1->store().rowStatus(dw_1->getrow());
    return status == RowStatus::DataModified ||
           (status == RowStatus::NotModified && dw_1->hasTypedText());
}

// The current card is a stored one, and no other card has a change pending.
bool AssetCardWindow::onlyCurrentCardPending() const {
    const DataStore& store = dw_1->store();
    const int current = dw_1->getrow();
    if (current < 1 || store.deletedCount() > 0) return false;
    for (int row = 1; row <= store.rowCount(); ++row) {
        const RowStatus status = store.rowStatus(row);
        if (row == current ? status != RowStatus::NotModified && status != RowStatus::DataModified
                           : status != RowStatus::NotModified)
            return false;
    }
    return true;
}

// A deletion that fails brings the card back as it is stored, and on screen
// where it was: nothing else was pending.
void AssetCardWindow::removeCard() {
    if (globals_.messages->ask(u"提示"_s, u"您确定要删除吗?"_s) != 1) return;
    const int row = dw_1->getrow();
    if (removeRow(row)) return;
    if (dw_1->retrieve() >= row) dw_1->setrow(row);
}

QWidget* makeAssetCardWindow(Globals& globals) {
    auto* window = new AssetCardWindow(globals);
    window->open();
    return window;
}

}  // namespace pelx
