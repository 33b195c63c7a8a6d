#pragma once

#include "db/outcome.h"

#include <QList>
#include <QString>

#include <utility>

namespace pelx {

// What a register file holds: its size in bytes and the rows of each of its
// thirteen tables, in the scripts' order.
struct RegisterContents {
    qint64 bytes = 0;
    QList<std::pair<QString, qint64>> rows;
};

// How far a register file is checked: SQLite's quick check (the pages and their
// order) or its integrity check (every index against its table too).
enum class CheckDepth { Quick, Full };

// Opens `file` read-only on a connection of its own, waiting up to `timeoutMilliseconds`
// for another program's write, and runs the check of that depth. A damaged file
// fails with isDamaged() true.
Result checkDatabaseFile(const QString& file, CheckDepth depth, int timeoutMilliseconds);

// The full check of a register file: SQLite's integrity check passes and the
// thirteen tables are there; then what it holds.
Expected<RegisterContents> checkRegisterFile(const QString& file, int timeoutMilliseconds);

// Whether a check failed because the file is damaged, rather than because it
// could not be read (missing, locked, no database at all, another database).
bool isDamaged(const Failure& failure);

}  // namespace pelx
