#pragma once

#include "dataview/core/item_check.h"

#include <QString>

namespace pelx {

// Whether the login can take `password`. Its password field holds at most
// loginPasswordBytes() bytes of GBK text, so a password that does not fit, or
// holds a character GBK cannot encode, would lock its account out for good.
CharFit loginPasswordFit(const QString& password);
int loginPasswordBytes();

}  // namespace pelx
