/*
 * Lets the operator type a text and pick a column to filter a grid on. The constructor lists the
 * store's visible columns and keeps each one's number as item data, which request() reads back.
 * askFilter runs the dialog modally and returns the request only if it was accepted.
 */
#include "dataview/widgets/filter_dialog.h"

#include "dataview/core/data_store.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pelx {

FilterDialog::FilterDialog(const DataStore& store, QWidget* parent)
    : QDialog(parent), text_(new QLineEdit(this)), column_(new QComboBox(this)) {
    setWindowTitle(u"筛选"_s);
    setObjectName(u"filterDialog"_s);
    auto* form = new QFormLayout(this);
    form->addRow(u"包含文字(&T)："_s, text_);
    form->addRow(u"列(&C)："_s, column_);
    text_->setAccessibleName(u"包含文字"_s);
    column_->setAccessibleName(u"列"_s);
    // The first item added becomes the current one, so any column is preselected; its 0 cannot
    // clash with store columns, which count from 1.
    column_->addItem(u"任意列"_s, 0);
    for (int c = 1; c <= store.columnCount(); ++c) {
        // Hidden columns are left out, so positions in the box and column numbers drift apart:
        // with columns 1 and 3 visible, position 2 carries 3.
        const ColumnDef& def = store.definition().columns.at(c - 1);
        if (!def.visible) continue;
        column_->addItem(def.label.isEmpty() ? def.name : def.label, c);
    }
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(u"确定"_s, QDialogButtonBox::AcceptRole);
    buttons->addButton(u"取消"_s, QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    // The field starts empty and textChanged has not fired yet, so the button must be disabled by
    // hand. Blanks alone count as text.
    ok_->setEnabled(false);
    form->addRow(buttons);
    connect(text_, &QLineEdit::textChanged, this,
            [this](const QString& text) { ok_->setEnabled(!text.isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    text_->setFocus();
}

FilterRequest FilterDialog::request() const {
    return {text_->text(), column_->currentData().toInt()};
}

std::optional<FilterRequest> askFilter(const DataStore& store, QWidget* parent) {
    FilterDialog dialog(store, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.request();
}

}  // namespace pelx
