#include "ui/date_mask_edit.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kFormat = u"yyyy-MM-dd"_s;

}  // namespace

DateMaskEdit::DateMaskEdit(const QDate& date, QWidget* parent) : QLineEdit(parent) {
    setInputMask(u"9999-99-99"_s);
    setDate(date);
}

void DateMaskEdit::setDate(const QDate& date) {
    if (!date.isValid()) return;
    accepted_ = date;
    setText(date.toString(kFormat));
}

QDate DateMaskEdit::typed() const {
    return QDate::fromString(text(), kFormat);
}

QDate DateMaskEdit::date() const {
    const QDate date = typed();
    return date.isValid() ? date : accepted_;
}

void DateMaskEdit::settle() {
    setDate(date());
}

void DateMaskEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    settle();
}

void DateMaskEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) settle();
    QLineEdit::keyPressEvent(event);
}

}  // namespace pelx
