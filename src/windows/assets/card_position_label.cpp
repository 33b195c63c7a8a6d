/*
 * Keeps a text in step with a card control: a move of the current row, or a reset, insertion or
 * removal in its store, leads to follow(), which writes the text afresh.
 */
#include "windows/assets/card_position_label.h"

#include "dataview/widgets/data_view_control.h"

using namespace Qt::StringLiterals;

namespace pelx {

// The control is held by reference and must outlive each call of follow().
CardPositionLabel::CardPositionLabel(DataViewControl& cards, QWidget* parent)
    : QLabel(parent), cards_(cards) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const auto changed = [this] { follow(); };
    connect(&cards, &DataViewControl::rowfocuschanged, this, changed);
    DataStore& store = cards.store();
    connect(&store, &DataStore::reset, this, changed);
    connect(&store, &DataStore::rowInserted, this, changed);
    connect(&store, &DataStore::rowRemoved, this, changed);
    // No signal has come yet, so the first text is set here.
    follow();
}

void CardPositionLabel::follow() {
    setText(u"第 %1 张，共 %2 张"_s.arg(cards_.getrow()).arg(cards_.rowcount()));
}

}  // namespace pelx
