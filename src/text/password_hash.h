#pragma once

#include <QString>

namespace pelx {

// Stored passwords are Argon2id hashes (libsodium, interactive limits).

// The hash of `password` in libsodium's string form ("$argon2id$..."); a null
// string if hashing failed (the library could not start or ran out of memory).
QString hashPassword(const QString& password);
// Whether `typed` is the password that gave `hash`.
bool verifyPassword(const QString& hash, const QString& typed);
// Whether `text` is a stored hash rather than a password in the clear.
bool isPasswordHash(const QString& text);

}  // namespace pelx
