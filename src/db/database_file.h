#pragma once

#include <QString>

#include <optional>
#include <utility>

#include <sys/types.h>

namespace pelx {

// The database file a connection opened, known by its device and inode. SQLite
// goes on reading a file deleted or replaced under an open connection through
// the descriptor it holds, so the file at the path is compared before use.
class DatabaseFile {
public:
    // The file at `path` as it is now; none when there is no such file.
    static std::optional<DatabaseFile> at(const QString& path);

    QString path() const { return path_; }
    // Whether the path still names the same file.
    bool unchanged() const;
    // Why the file is read no more, once it has changed.
    QString changedReason() const;

private:
    DatabaseFile(QString path, dev_t device, ino_t inode)
        : path_(std::move(path)), device_(device), inode_(inode) {}

    QString path_;
    dev_t device_;
    ino_t inode_;
};

}  // namespace pelx
