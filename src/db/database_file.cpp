/*
 * Identifies a file by the device and inode that stat() reports, and later repeats the same lookup
 * to tell whether the path still leads to it.
 */
#include "db/database_file.h"

#include <QFile>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace pelx {

std::optional<DatabaseFile> DatabaseFile::at(const QString& path) {
    // stat() follows symbolic links, so the identity is that of the target: pointing a link at
    // another file counts as a replacement.
    struct stat status = {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return std::nullopt;
    return DatabaseFile(path, status.st_dev, status.st_ino);
}

// A missing file gives no identity and so counts as changed. Writing to the file in place keeps
// its inode and counts as unchanged; renaming a copy over it does not.
bool DatabaseFile::unchanged() const {
    const std::optional<DatabaseFile> now = at(path_);
    return now && now->device_ == device_ && now->inode_ == inode_;
}

QString DatabaseFile::changedReason() const {
    return u"数据库文件已被删除或替换：%1\n请放回该文件后重新启动程序"_s.arg(path_);
}

}  // namespace pelx
