#pragma once

#include "db/outcome.h"
#include "register/register_check.h"

#include <QString>

#include <functional>

namespace pelx {

// What a running backup reports: the pages copied of all, after each step.
struct BackupHooks {
    std::function<void(int copied, int total)> progress = {};
};

// Writes a copy of the register `source` to `target` through SQLite's backup
// interface, while other programs go on using the register: it holds one read
// transaction for the whole copy, so the copy is one state the register had,
// and a save elsewhere waits for it (up to its own timeout). It waits up to
// `timeoutMilliseconds` for a save under way. The copy is written beside
// `target` under a temporary name, checked (SQLite's integrity check, the
// thirteen tables) and only then renamed into place; a failure leaves no file
// and a `target` already there as it was. Returns what the copy holds.
Expected<RegisterContents> backupRegister(const QString& source, const QString& target,
                                          int timeoutMilliseconds, const BackupHooks& hooks = {});

// The temporary name a backup to `target` writes first: ".NAME.part" beside it.
QString backupPartPath(const QString& target);

}  // namespace pelx
