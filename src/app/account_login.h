#pragma once

#include "db/outcome.h"

#include <QString>

namespace pelx {

struct Globals;

// The login statement for one account: reads its stored password and its rights,
// the rights into ls_qx, and tells whether `typed` is its password; false also
// when there is no such account. A null stored or typed password never matches.
// A password still stored in the clear is compared exactly and, when it matches,
// replaced by its hash and committed. When the statement fails, why.
Expected<bool> checkLogin(Globals& globals, const QString& code, const QString& typed);

}  // namespace pelx
