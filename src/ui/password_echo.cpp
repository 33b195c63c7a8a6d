/*
 * Gives a password field its own proxy style, which answers the hint for the echo character and
 * passes other hints on.
 */
#include "ui/password_echo.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace pelx {
namespace {

class AsteriskEchoStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return u'*';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void echoAsterisks(QLineEdit* field) {
    auto* echo = new AsteriskEchoStyle;
    // setStyle does not take ownership; as a child, the style is deleted with the field.
    echo->setParent(field);
    field->setStyle(echo);
}

}  // namespace pelx
