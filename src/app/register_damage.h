#pragma once

#include <QString>

#include <optional>

namespace pelx {

// SQLite's quick check of the register file at start (about 0.2 s on 1,000,000
// assets): the message to show instead of opening on damaged data, naming the
// last backup the program made and how to put it in place; nullopt when the file
// passes. A file that cannot be checked for another reason (locked, no database at
// all) is left to the connection's own checks, which say why.
std::optional<QString> registerDamageMessage(const QString& registerFile, int timeoutMilliseconds);

}  // namespace pelx
