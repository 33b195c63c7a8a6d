/*
 * Supplies the fixed codes, names and rights that the database writer stores with a password hash.
 */
#include "register/accounts.h"

using namespace Qt::StringLiterals;

namespace pelx {

Account administratorAccount() {
    return {u"admin"_s, u"管理员"_s, u"管理员"_s};
}

Account demoOperatorAccount() {
    return {u"czy"_s, u"操作员"_s, u"操作员"_s};
}

}  // namespace pelx
