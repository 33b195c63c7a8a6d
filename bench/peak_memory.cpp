/*
 * Reads the process's memory figures from /proc and resets the recorded peak, so that a caller can
 * measure one piece of work.
 */
#include "peak_memory.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

// A "Name:   123 kB" line of /proc/self/status; -1 when it cannot be read.
qint64 statusKb(QByteArrayView name) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    // Reads until an empty line, because files in /proc report a size of 0.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

}  // namespace

qint64 residentKb() {
    return statusKb("VmRSS:");
}

qint64 peakResidentKb() {
    return statusKb("VmHWM:");
}

void resetPeakMemory() {
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    // If this cannot be opened, the old peak stays.
    if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}

}  // namespace bench
