#pragma once

#include <QString>

class QWidget;

namespace pelx {

// Where to write a backup: Qt's own file dialog, proposing
// "pelx_<yyyy-MM-dd_HHmmss>.db" in the folder of the last backup or restore.
// Empty when the person cancels; the folder is remembered.
QString askBackupFile(QWidget* parent);

// Which backup to restore, from the same folder. Empty when the person cancels.
QString askRestoreFile(QWidget* parent);

}  // namespace pelx
