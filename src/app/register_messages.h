#pragma once

#include "register/register_check.h"

#include <QString>

namespace pelx {

// The texts of the backup and the restore.

// A register on a server is backed up and restored by the server's own tools.
QString serverToolsMessage();
// "备份完成" with the copy, its size and the rows of each table.
QString backupDoneMessage(const QString& file, const RegisterContents& contents);
// The rows of each table: "类别编号 6，类别名称 6，……".
QString rowCounts(const RegisterContents& contents);

}  // namespace pelx
