#pragma once

#include <QString>

namespace pelx {

// Where an installed program keeps its files, by the XDG base directories.

// $XDG_DATA_HOME/pelx (~/.local/share/pelx): the register folder by default.
QString defaultRegisterFolder();
// $XDG_STATE_HOME/pelx/pelx.log (~/.local/state/pelx/pelx.log).
QString logFilePath();

}  // namespace pelx
