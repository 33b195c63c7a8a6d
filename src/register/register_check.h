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
// for another program's write, and checks it: the check of that depth passes and the
// thirteen tables are there. A damaged file fails with isDamaged() true.
Expected<RegisterContents> checkRegisterFile(const QString& file, CheckDepth depth,
                                             int timeoutMilliseconds);

// Whether a check failed because the file is damaged or no database at all,
// rather than because it could not be read (missing, locked, unreadable).
bool isDamaged(const Failure& failure);

}  // namespace pelx
