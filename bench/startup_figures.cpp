#include "startup_figures.h"

namespace bench {

bool printStartupFigures(Print, QString&) {
    return true;
}

}  // namespace bench
