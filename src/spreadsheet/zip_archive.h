#pragma once

#include "db/outcome.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct zip;
struct zip_file;

namespace pelx {

// A zip file opened for reading (libzip); its entries are read in pieces.
class ZipArchive {
public:
    static Expected<std::shared_ptr<ZipArchive>> open(const QString& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool contains(const QString& name) const;

    // One entry, read a piece at a time.
    class Entry {
    public:
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        // The next piece; empty at the end. Why not when the entry cannot be read.
        Expected<QByteArray> read();

    private:
        friend class ZipArchive;
        Entry(zip_file* file, QString name) : file_(file), name_(std::move(name)) {}
        zip_file* file_;
        QString name_;
    };
    Expected<std::unique_ptr<Entry>> entry(const QString& name) const;

private:
    explicit ZipArchive(zip* archive) : archive_(archive) {}
    zip* archive_;
};

}  // namespace pelx
