#pragma once

#include <QString>

namespace bench {

// Writes a register of `assets` generated asset cards to `path` with the
// project's database tool, as a delivered register is written.
bool makeRegister(const QString& path, int assets, QString& error);

// The connection string of the program's data source for the register at
// `path`: the driver, the file, no empty file created, the program's timeout.
QString connectString(const QString& path);

}  // namespace bench
