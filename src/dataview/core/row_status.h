#pragma once

namespace pelx {

// Where a row stands against the database: as retrieved, changed since, new and
// untouched (an insert of the initial values), or new and edited.
enum class RowStatus { NotModified, DataModified, New, NewModified };

}  // namespace pelx
