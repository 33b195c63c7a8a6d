/*
 * Wraps libzip handles in objects that close them: ZipArchive owns the archive, Entry one open
 * file within it. Errors of libzip become a Failure with its message. An Entry keeps no share in
 * the archive, so the archive must stay open while the entry is read.
 */
#include "spreadsheet/zip_archive.h"

#include <QFile>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

QString zipErrorText(int code) {
    // When zip_open fails there is no archive to ask for a message, only a code; the text is
    // copied before the error is released.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

}  // namespace

Expected<std::shared_ptr<ZipArchive>> ZipArchive::open(const QString& path) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) return Failure{u"不能打开文件%1：%2"_s.arg(path, zipErrorText(code))};
    return std::shared_ptr<ZipArchive>(new ZipArchive(archive));
}

ZipArchive::~ZipArchive() {
    // Closes the archive without writing anything back.
    zip_discard(archive_);
}

bool ZipArchive::contains(const QString& name) const {
    return zip_name_locate(archive_, name.toUtf8().constData(), 0) >= 0;
}

Expected<std::unique_ptr<ZipArchive::Entry>> ZipArchive::entry(const QString& name) const {
    zip_file_t* file = zip_fopen(archive_, name.toUtf8().constData(), 0);
    if (!file)
        return Failure{u"文件中没有可以读取的%1：%2"_s.arg(
            name, QString::fromLocal8Bit(zip_strerror(archive_)))};
    return std::unique_ptr<Entry>(new Entry(file, name));
}

ZipArchive::Entry::~Entry() {
    zip_fclose(file_);
}

Expected<QByteArray> ZipArchive::Entry::read() {
    QByteArray piece(64 * 1024, '\0');
    const zip_int64_t n = zip_fread(file_, piece.data(), zip_uint64_t(piece.size()));
    if (n < 0)
        return Failure{u"文件中的%1读不出来：%2"_s.arg(
            name_, QString::fromLocal8Bit(zip_file_strerror(file_)))};
    // At the end zip_fread gives 0, so the piece becomes empty, which tells the caller to stop.
    piece.truncate(qsizetype(n));
    return piece;
}

}  // namespace pelx
