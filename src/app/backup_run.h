#pragma once

#include "db/outcome.h"
#include "register/register_check.h"

#include <QString>

class QWidget;

namespace pelx {

// Runs a backup of the register `source` to `target` (see backupRegister) on a
// thread of its own, while a modal progress dialog over `parent` shows `label`
// and the share copied; the frame stays painted.
Expected<RegisterContents> runBackup(QWidget* parent, const QString& label, const QString& source,
                                     const QString& target, int timeoutMilliseconds);

}  // namespace pelx
