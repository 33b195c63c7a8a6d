#pragma once

#include <QString>

namespace pelx {

// The SQL script that creates the register's thirteen tables in a database of the
// named product ("SQLite", "PostgreSQL", as SqlDialect::name() gives it); empty for
// a product the register has no script for. Only the database tool runs it.
QString schemaScript(const QString& dialectName);

}  // namespace pelx
