/*
 * Recognises a directory the program can run in and prepares one where needed. The tests look at
 * names alone, while entering a folder creates it, links the driver and the picture into it and
 * only then makes it current, so a failure on the way leaves the process where it was.
 */
#include "app/register_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

bool isThere(const QString& path) {
    const QFileInfo file(path);
    // exists() follows a link and is false for a dangling one, hence the second test.
    return file.exists() || file.isSymLink();
}

Result linkIn(const QString& folder, const QString& target) {
    const QString link = folder + u'/' + QFileInfo(target).fileName();
    if (QFileInfo::exists(link)) return {};
    // Clears a dangling link, whose name would make link() fail; with nothing there the call does
    // nothing.
    QFile::remove(link);
    if (QFile::link(target, link)) return {};
    return Failure{u"不能建立链接 %1 → %2"_s.arg(link, target)};
}

}  // namespace

QString registerFileIn(const QString& directory) {
    return directory + u"/pelx.db"_s;
}

bool hasRegisterFile(const QString& directory) {
    return isThere(registerFileIn(directory));
}

bool isRunDirectory(const QString& directory, const QString& driverLibrary) {
    return hasRegisterFile(directory) || isThere(directory + u'/' + driverLibrary);
}

Result enterRegisterFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) return Failure{u"不能建立文件夹 %1"_s.arg(folder)};
    for (const QString& target :
         {u"" PELX_SQLITE_ODBC_DRIVER ""_s, u"" PELX_BACKGROUND_PICTURE ""_s}) {
        if (Result linked = linkIn(folder, target); !linked) return linked;
    }
    if (!QDir::setCurrent(folder)) return Failure{u"不能进入文件夹 %1"_s.arg(folder)};
    return {};
}

}  // namespace pelx
