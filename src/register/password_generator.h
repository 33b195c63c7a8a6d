#pragma once

#include <QString>

namespace pelx {

// A random password of 12 letters and digits (none that are easily mistaken for
// one another), drawn from the system's secure random source; empty when that
// source cannot be opened.
QString generatePassword();

}  // namespace pelx
