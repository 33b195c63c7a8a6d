#pragma once

#include "db/odbc/connection.h"

#include <QStringList>

namespace pelx::odbc {

// The names of the database's tables, as the driver's catalogue lists them
// (SQLTables with the type "TABLE").
bool tableNames(Connection& connection, QStringList& names, Error& error);

}  // namespace pelx::odbc
