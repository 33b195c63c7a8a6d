#pragma once

#include <QString>

namespace pelx::test {

// Makes writes to a file or a folder fail, from construction until release(),
// for root too: with the immutable attribute (chattr +i) where the file system
// and the process's rights allow it, which on most file systems also stops writes
// through descriptors opened before. Otherwise the file or folder is made read-only,
// which stops an unprivileged process from opening it for writing.
class WriteBlock {
public:
    explicit WriteBlock(const QString& path);
    ~WriteBlock();
    WriteBlock(const WriteBlock&) = delete;
    WriteBlock& operator=(const WriteBlock&) = delete;

    // Whether opening the file (or a new file in the folder) for writing fails now.
    bool blocking() const;
    // Whether writes through descriptors already open fail too.
    bool blocksOpenDescriptors() const { return stopsOpenDescriptors_; }
    void release();

private:
    QString path_;
    bool immutable_ = false;
    bool stopsOpenDescriptors_ = false;
    bool readOnly_ = false;
};

}  // namespace pelx::test
