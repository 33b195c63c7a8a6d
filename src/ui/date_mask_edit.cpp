#include "ui/date_mask_edit.h"

#include "ui/message_boxes.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kFormat = u"yyyy-MM-dd"_s;

}  // namespace

DateMaskEdit::DateMaskEdit(const QDate& date, MessageBoxes& messages, QWidget* parent)
    : QLineEdit(parent), messages_(messages) {
    setInputMask(u"9999-99-99"_s);
    setDate(date);
}

void DateMaskEdit::setDate(const QDate& date) {
    if (!date.isValid() && !(emptyAllowed_ && date.isNull())) return;
    accepted_ = date;
    showAccepted();
}

void DateMaskEdit::showAccepted() {
    if (accepted_.isNull())
        clear();
    else
        setText(accepted_.toString(kFormat));
}

QDate DateMaskEdit::typed() const {
    return QDate::fromString(text(), kFormat);
}

// An empty mask reads as its separators alone.
bool DateMaskEdit::isEmpty() const {
    return text().remove(u'-').trimmed().isEmpty();
}

std::optional<QDate> DateMaskEdit::take() {
    if (!check()) return std::nullopt;
    accepted_ = typed();
    return accepted_;
}

// The refused text stays in sight while the message is up.
bool DateMaskEdit::check() {
    if (typed().isValid() || (emptyAllowed_ && isEmpty())) return true;
    messages_.message(u"提示"_s, u"请输入有效的日期(yyyy-mm-dd)"_s);
    showAccepted();
    return false;
}

// Another window or a menu taking the keyboard does not leave the field: the
// text stays as typed until the user comes back.
void DateMaskEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        check();
}

void DateMaskEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) check();
    QLineEdit::keyPressEvent(event);
}

}  // namespace pelx
