#pragma once

#include "memory_figures.h"

namespace bench {

// The time from process start until the login window could be shown, and the
// resident memory after a login, against a minimal Qt Widgets program that shows
// one window with a focused line edit (the same accessibility and input start-up).
bool printStartupFigures(Print print, QString& error);

}  // namespace bench
