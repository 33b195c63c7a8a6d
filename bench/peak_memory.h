#pragma once

#include <QtGlobal>

namespace bench {

// The process's resident memory now (VmRSS) and at its peak so far (VmHWM), in kB.
qint64 residentKb();
qint64 peakResidentKb();
// Starts the peak again from the current resident memory (Linux 4.0 and later).
void resetPeakMemory();

}  // namespace bench
