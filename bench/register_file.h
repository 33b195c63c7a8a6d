#pragma once

#include <QString>

namespace bench {

// Writes a register of `assets` generated asset cards to `path` with the
// project's database tool, as a delivered register is written.
bool makeRegister(const QString& path, int assets, QString& error);
// The same into the empty database named by `server` ("host=… port=… dbname=…
// user=…"), through the tool's server path; the tool reads the password from the
// environment, as this program does.
bool makeServerRegister(const QString& server, int assets, QString& error);

// The connection string of the program's data source for the register at
// `path`: the driver, the file, no empty file created, the program's timeout.
QString connectString(const QString& path);

}  // namespace bench
