/*
 * Ties a field to its popup list while it is being edited. beginEdit() keeps the stored value in
 * data_, and openList() fetches the source, creates the popup on first use and opens it at the
 * choice matching data_. A choice comes back as an index, is turned into the stored text and is
 * emitted; the displayed text is not changed here.
 */
#include "dataview/widgets/drop_down_field.h"

#include "dataview/widgets/drop_down_accessible.h"
#include "dataview/widgets/drop_down_popup.h"
#include "dataview/widgets/drop_down_source.h"

#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace pelx {

DropDownField::DropDownField(const ColumnDef& column, SourceLookup source, QWidget* parent)
    : FieldEditor(column, parent), source_(std::move(source)), arrow_(new QToolButton(this)) {
    exposeDropDownFields();
    arrow_->setArrowType(Qt::DownArrow);
    arrow_->setAccessibleName(u"打开列表"_s);
    // Clicking the arrow must leave the keyboard focus in the field.
    arrow_->setFocusPolicy(Qt::NoFocus);
    arrow_->setCursor(Qt::ArrowCursor);
    arrow_->hide();
    connect(arrow_, &QToolButton::clicked, this, &DropDownField::openList);
}

void DropDownField::showValue(const QString& display) {
    FieldEditor::showValue(display);
    showArrow(false);
}

void DropDownField::beginEdit(const QString& edit, const QString& display) {
    FieldEditor::showValue(display);
    editing_ = true;
    data_ = edit;
    showArrow(true);
}

void DropDownField::openList() {
    // Outside editing this clears the source and nothing opens; the lookup may also return null.
    openSource_ = editing_ ? source_() : nullptr;
    if (!openSource_) return;
    if (!popup_) {
        popup_ = new DropDownPopup(this);
        connect(popup_, &DropDownPopup::chosen, this, [this](int choice) {
            // openSource_ is a QPointer, so a source destroyed while the list is open reads as
            // null and the choice is dropped.
            if (!openSource_) return;
            data_ = openSource_->dataText(choice);
            emit chosen(data_);
        });
    }
    popup_->open(*openSource_, openSource_->choiceOf(data_));
}

void DropDownField::keyPressEvent(QKeyEvent* event) {
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    // Enter and Tab carry control characters as text, which are not printable, so they go on to
    // the base class.
    const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint();
    if (editing_ && (altDown || event->key() == Qt::Key_F4 || typed)) {
        openList();
        // The character that opens the list is the first of a search in it.
        if (typed && popup_ && popup_->isVisible()) popup_->keyboardSearch(event->text());
        // The key is consumed even when no list could be opened.
        return;
    }
    FieldEditor::keyPressEvent(event);
}

void DropDownField::mousePressEvent(QMouseEvent* event) {
    FieldEditor::mousePressEvent(event);
    if (editing_ && event->button() == Qt::LeftButton) openList();
}

void DropDownField::resizeEvent(QResizeEvent* event) {
    FieldEditor::resizeEvent(event);
    const int side = height();
    // A square at the right edge: a field of 120 by 20 pixels puts the arrow at x = 100.
    arrow_->setGeometry(width() - side, 0, side, side);
}

void DropDownField::showArrow(bool shown) {
    arrow_->setVisible(shown);
    // The right margin equals the arrow's side, so the text does not run beneath it.
    setTextMargins(textMargins().left(), 0, shown ? height() : 0, 0);
}

}  // namespace pelx
