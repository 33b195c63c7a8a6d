#pragma once

#include "db/outcome.h"

#include <QString>

namespace pelx {

// The database file of a working directory, and whether one is there (a link
// counts even when it leads nowhere: the driver then says why).
QString registerFileIn(const QString& directory);
bool hasRegisterFile(const QString& directory);

// A run directory, as the build makes one: the working directory holds the
// register or the driver library named `driverLibrary`, and the program runs in
// it as it is.
bool isRunDirectory(const QString& directory, const QString& driverLibrary);

// Makes `folder` the working directory with what a run directory has beside its
// register: links to the installed SQLite ODBC driver and background picture,
// made where missing or leading nowhere.
Result enterRegisterFolder(const QString& folder);

}  // namespace pelx
