/*
 * Appends one entry per call, opening and closing the log each time, so no state is held between
 * calls. Size is checked before the write, so the last entry may carry the file past the limit.
 */
#include "app/start_log.h"

#include "app/app_paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

void rotate(const QString& path) {
    // A missing file has size 0 and is left alone.
    if (QFileInfo(path).size() < kMaxLogBytes) return;
    const QString older = path + u".1"_s;
    // QFile::rename does not overwrite, so the older log has to go first.
    QFile::remove(older);
    QFile::rename(path, older);
}

// A log that cannot be written must not stop the program; the terminal, if any,
// still learns why.
void complain(const QString& path, const QString& reason) {
    std::fprintf(stderr, "pelx: cannot write the log %s: %s\n", qPrintable(path),
                 qPrintable(reason));
}

}  // namespace

void writeLog(const QString& text) {
    const QString path = logFilePath();
    QDir().mkpath(QFileInfo(path).path());
    rotate(path);
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text)) return complain(path, file.errorString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Further lines of a text are indented by four spaces, so only an entry's first line begins
    // with a time.
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + u' ' +
                         QString(text).replace(u'\n', u"\n    "_s) + u'\n';
    if (file.write(line.toUtf8()) < 0) complain(path, file.errorString());
}

}  // namespace pelx
