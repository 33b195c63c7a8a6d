#pragma once

#include "windows/maintenance/list_window.h"

namespace pelx {

// w_pelxk: the list maintenance window over the asset cards (dw_pelxk). It
// shows "增加", "确定" and "关闭" only; every column stays editable after
// opening, an empty register opens on an empty first card, and a click on a
// card highlights nothing.
class AssetCardWindow : public ListWindow {
    Q_OBJECT
public:
    explicit AssetCardWindow(Globals& globals, QWidget* parent = nullptr);

    static ListWindowDef definition();

    void open() override;

protected:
    void add() override;
    void rowClicked(int row) override;
};

QWidget* makeAssetCardWindow(Globals& globals);

}  // namespace pelx
