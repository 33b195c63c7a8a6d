#pragma once

#include <QString>

namespace pelx {

// The log where a person finds what went wrong after its message box has gone:
// each line the time and a text. It never holds a password: callers write only
// what the program shows or where it runs.
// At kMaxLogBytes the log moves to "pelx.log.1", replacing the older one there.
inline constexpr qint64 kMaxLogBytes = 1024 * 1024;

void writeLog(const QString& text);

}  // namespace pelx
