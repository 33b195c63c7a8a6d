/*
 * Runs the quick check on the register file and, when it finds damage, builds the text shown at
 * start from the check's own error and recovery steps that depend on the recorded backup.
 */
#include "app/register_damage.h"

#include "app/backup_record.h"
#include "register/register_check.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

QString restoreAdvice(const QString& registerFile) {
    const std::optional<BackupRecord> backup = lastBackup(registerFile);
    const QString steps =
        u"关闭程序，将损坏的 %1 改名保留，把备份文件复制为 %1，再启动程序。"_s.arg(registerFile);
    // The steps are appended after arg() has run, so a percent sign in the register's path is not
    // read as a place marker.
    if (!backup) return u"本程序没有做过这个数据库的备份。如有别处的备份文件，恢复方法："_s + steps;
    return u"最近一次备份：%1（%2）。恢复方法："_s.arg(
               backup->file, backup->madeAt.toString(u"yyyy-MM-dd HH:mm:ss"_s)) +
           steps;
}

}  // namespace

std::optional<QString> registerDamageMessage(const QString& registerFile, int timeoutMilliseconds) {
    const Result checked = checkDatabaseFile(registerFile, CheckDepth::Quick, timeoutMilliseconds);
    if (checked || !isDamaged(checked.failure())) return std::nullopt;
    return checked.error() + u"\n程序不在损坏的数据上打开。"_s + restoreAdvice(registerFile);
}

}  // namespace pelx
