#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace pelx {

// The last backup the program made of a register, kept in the settings file so
// that a start on a damaged register can name it.
struct BackupRecord {
    QString file;      // the copy
    QDateTime madeAt;  // when it was completed
};

void rememberBackup(const QString& registerFile, const BackupRecord& backup);
// The last backup of that register file, if the program made one.
std::optional<BackupRecord> lastBackup(const QString& registerFile);

}  // namespace pelx
