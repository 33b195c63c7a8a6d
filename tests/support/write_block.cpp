/*
 * Makes a path unwritable and undoes it again. The constructor tries the immutable attribute first
 * and clears the write permissions only when that fails; release(), which the destructor also
 * calls, reverses whichever of the two was applied. blocking() asks the system by trying to open
 * something for writing.
 */
#include "support/write_block.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace pelx::test {
namespace {

bool setImmutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    // Setting the flags replaces the whole set, so they are read first and only the immutable bit
    // is changed.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Some file systems (tmpfs) take the attribute but still let a descriptor opened
// before write through it: tried on a file of its own beside `path`.
bool immutableStopsOpenDescriptors(const QString& path) {
    const QByteArray probe = QFile::encodeName(path + QStringLiteral(".immutable-probe"));
    // Opened before the attribute is set, because a descriptor that is already open is exactly
    // what the write below tries.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    bool stops = false;
    if (setImmutable(QFile::decodeName(probe), true)) {
        stops = ::write(fd, "x", 1) < 0;
        // An immutable file cannot be unlinked, so the attribute has to come off before the probe
        // is removed.
        setImmutable(QFile::decodeName(probe), false);
    }
    ::close(fd);
    ::unlink(probe.constData());
    return stops;
}

constexpr QFileDevice::Permissions writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup |
                                               QFileDevice::WriteOther | QFileDevice::WriteUser;

}  // namespace

WriteBlock::WriteBlock(const QString& path) : path_(path) {
    immutable_ = setImmutable(path_, true);
    stopsOpenDescriptors_ = immutable_ && immutableStopsOpenDescriptors(path_);
    if (!immutable_)
        readOnly_ = QFile::setPermissions(path_, QFile::permissions(path_) & ~writeBits);
}

WriteBlock::~WriteBlock() {
    release();
}

bool WriteBlock::blocking() const {
    if (!QFileInfo(path_).isDir()) {
        // Without O_CREAT or O_TRUNC the attempt neither makes a file nor changes its content.
        const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_APPEND);
        if (fd >= 0) ::close(fd);
        return fd < 0;
    }
    const QByteArray probe = QFile::encodeName(path_ + QStringLiteral("/.write-probe"));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.constData());
    return false;
}

void WriteBlock::release() {
    if (immutable_) setImmutable(path_, false);
    if (readOnly_)
        QFile::setPermissions(
            path_, QFile::permissions(path_) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    // Cleared so that the destructor does nothing more after an explicit release().
    immutable_ = false;
    readOnly_ = false;
}

}  // namespace pelx::test
