/*
 * Writes an output table to disk as a workbook or as delimited text, replacing the target only
 * after the content is complete. exportTable picks the writer by format and hands it to
 * writeBeside, which owns the temporary file, runs the writer on its name and renames the result.
 * Writers report plain reasons, and writeBeside adds the target path to them.
 */
#include "dataview/core/export_file.h"

#include "dataview/core/csv_writer.h"
#include "dataview/core/xlsx_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

Failure cannotWrite(const QString& path, const QString& reason) {
    return Failure{u"不能写入文件 %1：%2"_s.arg(path, reason)};
}

Result writeCsvFile(const OutputTable& table, ExportFormat format, const QString& file,
                    const ExportHooks& hooks) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Failure{out.errorString()};
    if (Result written = writeCsv(table, format, out, hooks); !written) return written;
    // Buffered data may reach the disk only here, so a full disk can show up now; close() returns
    // nothing to check.
    if (!out.flush()) return Failure{out.errorString()};
    out.close();
    return {};
}

}  // namespace

Result writeBeside(const QString& path, const std::function<Result(const QString& file)>& write) {
    const QFileInfo target(path);
    // The same directory keeps both names on one file system, which rename() needs.
    QTemporaryFile temporary(target.dir().filePath(target.fileName() + u".XXXXXX"_s));
    if (!temporary.open()) return cannotWrite(path, temporary.errorString());
    // The writer opens the file itself by name; the object stays alive so that each early return
    // below removes the file.
    temporary.close();
    if (Result written = write(temporary.fileName()); !written)
        return cannotWrite(path, written.error());
    // Readable as any new file of the person's; the temporary one is theirs alone.
    QFile::setPermissions(temporary.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther);
    // rename() puts the file in place of one already there in one step.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return cannotWrite(path, QString::fromLocal8Bit(std::strerror(errno)));
    // After the rename the temporary name is no longer this object's to delete.
    temporary.setAutoRemove(false);
    return {};
}

Result exportTable(const OutputTable& table, const QString& title, ExportFormat format,
                   const QString& path, const ExportHooks& hooks) {
    // Capturing by reference works because writeBeside calls the writer before it returns.
    return writeBeside(path, [&](const QString& file) {
        if (format == ExportFormat::Xlsx) return writeXlsx(table, title, file, hooks);
        return writeCsvFile(table, format, file, hooks);
    });
}

}  // namespace pelx
