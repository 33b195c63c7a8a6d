/*
 * Replaces the register with a chosen backup in steps ordered so that what can fail comes early.
 * The backup is checked before the question, the sheets close before the copy, and the connection
 * is dropped just before the files change names. Until then each way out returns with the register
 * untouched and still connected. After the exchange the program goes back to the login.
 */
#include "app/backup_file_dialog.h"
#include "app/backup_run.h"
#include "app/register_commands.h"
#include "app/register_messages.h"
#include "db/transaction.h"
#include "register/register_backup.h"
#include "ui/globals.h"
#include "ui/message_boxes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

bool renameFile(const QString& from, const QString& to, QString& reason) {
    // std::rename replaces an existing target on POSIX systems, where QFile::rename would refuse.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    // errno is read at once, before another call can change it.
    reason = qt_error_string(errno);
    return false;
}

// The register file itself, where pelx.db is a link to it.
QString registerFileOf(const QString& path) {
    // The canonical path is empty when the file does not exist; the given path is used then.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// Puts `staged` in the place of `file` and keeps the register as `kept`; on a
// failure the register is back where it was.
bool exchange(const QString& file, const QString& staged, const QString& kept, QString& reason) {
    if (!renameFile(file, kept, reason)) return false;
    if (renameFile(staged, file, reason)) return true;
    // The undo has its own text, so `reason` still tells why the second rename failed.
    QString ignored;
    renameFile(kept, file, ignored);
    return false;
}

}  // namespace

void restoreRegister(Globals& globals, QWidget* parent, int timeoutMilliseconds,
                     const RestoreSteps& steps) {
    MessageBoxes& messages = *globals.messages;
    Transaction& sqlca = *globals.sqlca;
    if (!sqlca.databaseFile()) {
        messages.message(u"提示"_s, serverToolsMessage());
        return;
    }
    const QString file = registerFileOf(sqlca.databaseFile()->path());
    const QString chosen = askRestoreFile(parent);
    if (chosen.isEmpty()) return;
    const Expected<RegisterContents> checked = checkRegisterFile(chosen, timeoutMilliseconds);
    if (!checked) {
        messages.message(u"提示"_s, u"数据库没有恢复：%1"_s.arg(checked.error()));
        return;
    }
    // Fixed before the question, so the name the person agrees to is the one used, however long
    // the answer takes.
    const QString kept =
        file + u".before-restore-"_s + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    const QString question =
        u"用备份 %1 恢复数据库吗？\n行数：%2\n当前数据库保留为 %3，所有窗口将关闭，然后重新登录。"_s
            .arg(chosen, rowCounts(*checked), kept);
    if (messages.ask(u"提示"_s, question) != 1) return;
    if (!steps.closeSheets()) {
        messages.message(u"提示"_s, u"还有窗口没有关闭，数据库没有恢复。"_s);
        return;
    }
    // A checked copy beside the register first, so that the exchange is two renames.
    const QString staged =
        QFileInfo(file).absolutePath() + u"/."_s + QFileInfo(file).fileName() + u".restoring"_s;
    // For /data/pelx.db the copy is /data/.pelx.db.restoring; being in the same folder, it can be
    // renamed without copying data again.
    const Expected<RegisterContents> copied =
        runBackup(parent, u"正在恢复数据库……"_s, chosen, staged, timeoutMilliseconds);
    if (!copied) {
        messages.message(u"提示"_s, u"数据库没有恢复：%1"_s.arg(copied.error()));
        return;
    }
    // An open connection would go on using the old file under its new name.
    sqlca.disconnect();
    QString reason;
    if (!exchange(file, staged, kept, reason)) {
        QFile::remove(staged);
        // The register is back under its name here, so the session connects to it again.
        sqlca.connect();
        messages.message(u"提示"_s, u"数据库没有恢复：不能替换 %1：%2"_s.arg(file, reason));
        return;
    }
    messages.message(u"提示"_s,
                     u"数据库已恢复：%1\n原来的数据库保留为 %2\n请重新登录。"_s.arg(chosen, kept));
    steps.restartAtLogin();
}

}  // namespace pelx
