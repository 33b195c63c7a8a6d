#pragma once

namespace pelx {

struct Globals;

// After a login: the account's changes are recorded from now on where the
// register holds the change history's table. A register written before it gets
// the table at an administrator's login, in one transaction, and says so; an
// operator's login on such a register records nothing. A table that cannot be
// added is named with the reason, and the administrator works on unrecorded.
void startChangeHistory(Globals& globals);

}  // namespace pelx
