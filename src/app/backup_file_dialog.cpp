/*
 * Asks for the file to back up to or restore from, through one shared dialog routine. Both uses
 * read and update the same remembered folder, so a restore opens where the last backup was
 * written.
 */
#include "app/backup_file_dialog.h"

#include "ui/preferences.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kFolderKey = u"backup/folder"_s;

QString ask(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode,
            const QString& proposed) {
    QFileDialog dialog(parent, title);
    // Qt's own dialog speaks the program's language with Qt's translations.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Saving may name a new file, while restoring accepts only one that exists.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilters({u"数据库文件 (*.db)"_s, u"所有文件 (*)"_s});
    dialog.setDefaultSuffix(u"db"_s);
    dialog.setDirectory(rememberedValue(kFolderKey, QDir::homePath()).toString());
    // Selected after the directory is set, so the proposed name belongs to the remembered folder.
    if (!proposed.isEmpty()) dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().first();
    // Reached only after a choice, so cancelling leaves the remembered folder as it was.
    remember(kFolderKey, QFileInfo(chosen).absolutePath());
    return chosen;
}

}  // namespace

QString askBackupFile(QWidget* parent) {
    // The name carries the time to the second, so successive backups get different names and sort
    // by age.
    const QString proposed =
        u"pelx_"_s + QDateTime::currentDateTime().toString(u"yyyy-MM-dd_HHmmss"_s) + u".db"_s;
    return ask(parent, u"备份数据库"_s, QFileDialog::AcceptSave, proposed);
}

QString askRestoreFile(QWidget* parent) {
    return ask(parent, u"恢复数据库"_s, QFileDialog::AcceptOpen, {});
}

}  // namespace pelx
