#pragma once

#include "dataview/widgets/grid_columns.h"

#include <QStyledItemDelegate>

namespace pelx {

// Draws a grid cell's text in its field, past the gap before it. A text the
// field is too narrow for shows whole as the cell's tooltip; assistive
// technology reads the whole text from the model in any case.
class FieldDelegate : public QStyledItemDelegate {
public:
    FieldDelegate(const GridColumns& columns, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    // Whether the cell's text is cut off in its field.
    bool isCut(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QStyleOptionViewItem fieldOption(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const;

    const GridColumns& columns_;
};

}  // namespace pelx
