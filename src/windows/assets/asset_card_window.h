#pragma once

#include "windows/maintenance/list_window.h"

#include <optional>

class QMenu;

namespace pelx {

class CardPositionLabel;

// w_pelxk: the list maintenance window over the asset cards (dw_pelxk). It
// shows "增加", "确定" and "关闭" only; every column stays editable after
// opening, an empty register opens on an empty first card, and a click on a
// card highlights nothing. The label st_1 beside the buttons says which card
// is shown. The administrator corrects or deletes a stored card, and reads its
// change history, through the card's context menu.
class AssetCardWindow : public ListWindow {
    Q_OBJECT
public:
    explicit AssetCardWindow(Globals& globals, QWidget* parent = nullptr);

    static ListWindowDef definition();

    void open() override;

protected:
    void add() override;
    void rowClicked(int row) override;

private:
    void offerEmptyCard();
    void addCardEntries(QMenu& menu);
    bool currentCardChanged() const;
    bool onlyCurrentCardPending() const;
    void removeCard();
    std::optional<QString> storedCode() const;
    void showHistory();

    CardPositionLabel* st_1 = nullptr;
};

QWidget* makeAssetCardWindow(Globals& globals);

}  // namespace pelx
