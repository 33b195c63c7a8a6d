/*
 * Carries a backup from the choice of file to the closing message. It works only on a register
 * kept in a file, and a server register gets a message instead.
 */
#include "app/backup_file_dialog.h"
#include "app/backup_record.h"
#include "app/backup_run.h"
#include "app/register_commands.h"
#include "app/register_messages.h"
#include "db/transaction.h"
#include "ui/globals.h"
#include "ui/message_boxes.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace pelx {

void backUpRegister(Globals& globals, QWidget* parent, int timeoutMilliseconds) {
    const std::optional<DatabaseFile>& file = globals.sqlca->databaseFile();
    if (!file) {
        globals.messages->message(u"提示"_s, serverToolsMessage());
        return;
    }
    const QString target = askBackupFile(parent);
    // Cancelling ends quietly, with no message and no record.
    if (target.isEmpty()) return;
    const Expected<RegisterContents> written =
        runBackup(parent, u"正在备份数据库……"_s, file->path(), target, timeoutMilliseconds);
    if (!written) {
        globals.messages->message(u"提示"_s, u"数据库没有备份：%1"_s.arg(written.error()));
        return;
    }
    // Recorded only after success, so a failed attempt leaves the previous backup on record. The
    // time is that of completion.
    rememberBackup(file->path(), {target, QDateTime::currentDateTime()});
    globals.messages->message(u"提示"_s, backupDoneMessage(target, *written));
}

}  // namespace pelx
