#pragma once

#include <QString>

#include <optional>

namespace pelx {

class Transaction;

// Why the connected database is no usable register, or nullopt when it is one:
// the driver's catalogue must list every table of the register and each must be
// readable. The reason is the driver's text or names the missing tables.
std::optional<QString> registerProblem(Transaction& sqlca);

}  // namespace pelx
