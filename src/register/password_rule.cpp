/*
 * Checks passwords against the login view's own column definition, so the limit is kept in one
 * place.
 */
#include "register/password_rule.h"

#include "model/view_catalog.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The catalog must contain dw_login, as the lookup is dereferenced unchecked.
const ColumnDef& loginPasswordField() {
    const ViewDef& login = *findView(u"dw_login"_s);
    return login.columns.at(login.columnIndex(u"pwd"_s));
}

}  // namespace

CharFit loginPasswordFit(const QString& password) {
    return charFit(loginPasswordField(), password);
}

int loginPasswordBytes() {
    return loginPasswordField().charWidth;
}

}  // namespace pelx
