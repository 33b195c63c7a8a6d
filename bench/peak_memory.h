#pragma once

#include <QString>

namespace bench {

// The process's peak resident memory so far (VmHWM of /proc/self/status), as the
// kernel writes it: "123456 kB".
QString peakMemory();
// Starts the peak again from the current resident memory (Linux 4.0 and later).
void resetPeakMemory();

}  // namespace bench
