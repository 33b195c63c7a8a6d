#pragma once

#include "memory_figures.h"

#include <QString>

namespace bench {

// The save and the statistics' retrieval through a shown data view control,
// with Qt's accessibility off and on (as with a screen reader), in a fresh
// offscreen process: the median milliseconds of each and the events sent.
bool printAccessibilityFigures(const QString& path, int size, int runs, Print print,
                               QString& error);

// The fresh process: `--accessibility SIZE RUNS FILE`; prints the figures' lines.
int accessibilityChild(int argc, char** argv);

}  // namespace bench
