/*
 * A line edit that switches between showing a formatted item and holding text being typed.
 * showValue() and beginEdit() are the two sides of the switch: each sets read-only state, length
 * limit and text together, and clears the modified flag. itemSet() uses that flag and editing_ to
 * decide whether a new value from the store may replace what the field holds.
 */
#include "dataview/widgets/field_editor.h"

#include "dataview/widgets/view_style.h"
#include "ui/password_echo.h"

#include <QPainter>

namespace pelx {
namespace {

constexpr int kNoLimit = 32767;

}  // namespace

FieldEditor::FieldEditor(const ColumnDef& column, QWidget* parent)
    : QLineEdit(parent), column_(column) {
    if (column.edit == EditStyle::Password) echoAsterisks(this);
    setFont(viewFont());
    setAlignment(fieldAlignment(column.alignment));
    setReadOnly(true);
    setBorder(FieldBorder::None);
}

void FieldEditor::setBorder(FieldBorder border) {
    border_ = border;
    setFrame(border == FieldBorder::Lowered);
    // A transparent base lets the background behind a field without a lowered frame show through.
    QPalette colours = palette();
    colours.setColor(QPalette::Base,
                     border == FieldBorder::Lowered ? QColor(Qt::white) : QColor(Qt::transparent));
    setPalette(colours);
    setTextMargins(border == FieldBorder::Lowered ? 0 : 1, 0, 0, 0);
}

void FieldEditor::showValue(const QString& display) {
    editing_ = false;
    setReadOnly(true);
    // The limit is lifted before the text is set, since QLineEdit cuts text to its maximum length
    // and a formatted value can be longer than the item.
    setMaxLength(kNoLimit);
    setEchoMode(QLineEdit::Normal);
    setText(display);
    setModified(false);
}

void FieldEditor::beginEdit(const QString& edit, const QString&) {
    editing_ = true;
    setReadOnly(false);
    if (column_.edit == EditStyle::Password) setEchoMode(QLineEdit::Password);
    setText(column_.storedAsHash ? QString() : edit);
    // A column limit of 0 means no limit.
    setMaxLength(column_.limit > 0 ? column_.limit : kNoLimit);
    setModified(false);
    selectAll();
}

void FieldEditor::itemSet(const QString& edit, const QString& display) {
    // Both ways of filling the field clear this flag, so it is true only once the operator has
    // typed.
    if (isModified()) return;
    if (editing_)
        beginEdit(edit, display);
    else
        showValue(display);
}

void FieldEditor::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // The line is drawn after the text, on the field's last pixel row: y is 19 for a height of 20.
    if (border_ != FieldBorder::Underline) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

}  // namespace pelx
