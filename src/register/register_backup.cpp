/*
 * Copies a live SQLite register to a backup file through SQLite's online backup interface.
 * backupRegister() writes to a part file beside the target, has checkRegisterFile() examine it and
 * only then renames it over the target. A failure on the way removes the part and leaves an
 * earlier backup as it was. Errors are worded by the side they came from, source or target, and
 * keep the native code.
 */
#include "register/register_backup.h"

#include "register/sqlite_connection.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// 1 MB a step at the register's 4 KB pages: progress several times a second.
constexpr int kPagesPerStep = 256;

Failure unreadable(const QString& source, const Failure& f) {
    return Failure{u"不能读取数据库 %1：%2"_s.arg(source, f.reason), f.nativeCode};
}

Failure unwritable(const QString& target, const Failure& f) {
    return Failure{u"不能写入备份文件 %1：%2"_s.arg(target, f.reason), f.nativeCode};
}

// Copies page by page inside the read transaction the source already holds.
Result copyPages(SqliteConnection& from, SqliteConnection& to, const QString& target,
                 const BackupHooks& hooks) {
    // SQLite records a failure to start on the destination connection, hence to.lastFailure().
    sqlite3_backup* backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!backup) return unwritable(target, to.lastFailure());
    int rc = SQLITE_OK;
    // SQLITE_OK means that pages remain. Any other code ends the loop, including a busy or locked
    // database, which is reported as a failure and not retried here.
    while ((rc = sqlite3_backup_step(backup, kPagesPerStep)) == SQLITE_OK) {
        const int total = sqlite3_backup_pagecount(backup);
        if (hooks.progress) hooks.progress(total - sqlite3_backup_remaining(backup), total);
    }
    const int total = sqlite3_backup_pagecount(backup);
    // The last step returns SQLITE_DONE and skips the loop body, so completion is reported here:
    // 1000 pages give 256, 512, 768 and then 1000.
    if (rc == SQLITE_DONE && hooks.progress) hooks.progress(total, total);
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE) return {};
    return unwritable(target, Failure{QString::fromUtf8(sqlite3_errstr(rc)), rc});
}

Result writeCopy(const QString& source, const QString& part, const QString& target,
                 int timeoutMilliseconds, const BackupHooks& hooks) {
    SqliteConnection from;
    if (Result opened = from.open(source, SqliteConnection::ReadOnly, timeoutMilliseconds); !opened)
        return unreadable(source, opened.failure());
    // The read lock, taken now and held to the end of the copy.
    if (Result begun = from.execute(u"BEGIN"_s); !begun) return unreadable(source, begun.failure());
    // A plain BEGIN takes no lock until the first read. This query is that read, and its result is
    // not used.
    if (Expected<QStringList> read = from.texts(u"SELECT count(*) FROM sqlite_schema"_s); !read)
        return unreadable(source, read.failure());
    SqliteConnection to;
    if (Result opened = to.open(part, SqliteConnection::Create, timeoutMilliseconds); !opened)
        return unwritable(target, opened.failure());
    Result copied = copyPages(from, to, target, hooks);
    // Closed here so that the part is no longer open for writing when it is checked and renamed.
    to.close();
    return copied;
}

}  // namespace

QString backupPartPath(const QString& target) {
    const QFileInfo info(target);
    return info.absolutePath() + u"/."_s + info.fileName() + u".part"_s;
}

Expected<RegisterContents> backupRegister(const QString& source, const QString& target,
                                          int timeoutMilliseconds, const BackupHooks& hooks) {
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile()) return Failure{u"没有数据库文件 %1"_s.arg(source)};
    // Canonical paths also catch a link to the source. A target that does not exist yet gives an
    // empty path and passes.
    if (QFileInfo(target).canonicalFilePath() == sourceInfo.canonicalFilePath())
        return Failure{u"备份文件不能是数据库文件本身：%1"_s.arg(target)};
    const QString part = backupPartPath(target);
    QFile::remove(part);
    // Also removes the rollback journal an interrupted write may leave beside the part.
    const auto discard = [&part](Failure failure) {
        QFile::remove(part);
        QFile::remove(part + u"-journal"_s);
        return failure;
    };
    if (Result written = writeCopy(source, part, target, timeoutMilliseconds, hooks); !written)
        return discard(written.failure());
    // Checked before the rename, so a bad copy never replaces a good backup.
    Expected<RegisterContents> checked = checkRegisterFile(part, timeoutMilliseconds);
    if (!checked) return discard(checked.failure());
    // The error text is built before discard() runs, so its file removals cannot change errno
    // first.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) !=
        0)
        return discard(unwritable(target, Failure{qt_error_string(errno)}));
    RegisterContents contents = *checked;
    contents.bytes = QFileInfo(target).size();
    return contents;
}

}  // namespace pelx
