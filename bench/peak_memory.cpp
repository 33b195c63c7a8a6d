#include "peak_memory.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace bench {

QString peakMemory() {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return u"unknown"_s;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:")) return QString::fromLatin1(line.mid(6)).simplified();
    return u"unknown"_s;
}

void resetPeakMemory() {
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}

}  // namespace bench
