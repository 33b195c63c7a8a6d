#pragma once

#include "dataview/core/view_definition.h"

namespace pelx {

// The login form dw_login: one row of account code and typed password, bound to
// no table; the login window inserts the row and reads it.
ViewDef loginView();

}  // namespace pelx
