/*
 * Chooses between the current directory and the configured folder, logs the choice, and goes on to
 * the question about a register only when the folder has none and no server is set.
 */
#include "app/working_directory.h"

#include "app/first_start.h"
#include "app/register_folder.h"
#include "app/settings.h"
#include "app/start_log.h"
#include "ui/message_boxes.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace pelx {

bool enterWorkingDirectory(const Settings& settings, FirstStartQuestions& questions,
                           MessageBoxes& messages) {
    const QString current = QDir::currentPath();
    if (isRunDirectory(current, settings.driverLibrary)) {
        // The version and directory are logged before anything else can fail.
        writeLog(u"pelx %1 启动，运行目录 %2"_s.arg(u"" PELX_VERSION ""_s, current));
        return true;
    }
    const QString folder = settings.registerFolder;
    writeLog(u"pelx %1 启动，数据库文件夹 %2"_s.arg(u"" PELX_VERSION ""_s, folder));
    // Done for a server's register too, so the process runs in this folder either way.
    if (const Result entered = enterRegisterFolder(folder); !entered) {
        messages.message(u"提示"_s, u"不能使用数据库文件夹：%1"_s.arg(entered.error()));
        return false;
    }
    // A register on a server is not offered in a file.
    return settings.onServer() || hasRegisterFile(folder) ||
           provideRegister(folder, questions, messages);
}

}  // namespace pelx
