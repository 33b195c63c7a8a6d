/*
 * Keeps a single backup record in the preferences, spread over three keys. Writing replaces the
 * earlier record even when that belonged to another register, so reading first checks that the
 * register matches.
 */
#include "app/backup_record.h"

#include "ui/preferences.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kRegisterKey = u"backup/register"_s;
const QString kFileKey = u"backup/lastFile"_s;
const QString kTimeKey = u"backup/lastTime"_s;

// A register linked into the register folder is known by the file it leads to.
QString registerKey(const QString& registerFile) {
    // The canonical path is empty when the file does not exist. The absolute path then stands in,
    // so a missing register still has a key.
    const QString canonical = QFileInfo(registerFile).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(registerFile).absoluteFilePath() : canonical;
}

}  // namespace

void rememberBackup(const QString& registerFile, const BackupRecord& backup) {
    remember(kRegisterKey, registerKey(registerFile));
    remember(kFileKey, backup.file);
    remember(kTimeKey, backup.madeAt.toString(Qt::ISODate));
}

std::optional<BackupRecord> lastBackup(const QString& registerFile) {
    if (rememberedValue(kRegisterKey).toString() != registerKey(registerFile)) return std::nullopt;
    const QString file = rememberedValue(kFileKey).toString();
    if (file.isEmpty()) return std::nullopt;
    // A stored time that cannot be parsed gives an invalid madeAt, while the file is still
    // returned.
    return BackupRecord{file,
                        QDateTime::fromString(rememberedValue(kTimeKey).toString(), Qt::ISODate)};
}

}  // namespace pelx
