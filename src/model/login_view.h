#pragma once

#include "dataview/core/view_definition.h"

namespace pelx {

// A typed password has at most this many bytes of GBK text: the login's field
// takes no more, so a field that stores a password takes no more either.
constexpr int kPasswordBytes = 50;

// The login form dw_login: one row of account code and typed password, bound to
// no table; the login window inserts the row and reads it.
ViewDef loginView();

}  // namespace pelx
