#pragma once

#include <optional>

namespace pelx {

// "--version" and "--help" (also "-v", "-h") print to the terminal before any
// window or connection exists; the program then ends with the returned code.
// Any other argument is left to Qt, and startup ignores what Qt does not take.
std::optional<int> answerCommandLine(int argc, char* argv[]);

}  // namespace pelx
