#pragma once

#include <QString>
#include <QStringList>

namespace pelx {

// The SQL script that creates the register's thirteen tables in a database of the
// named product ("SQLite", "PostgreSQL", as SqlDialect::name() gives it); empty for
// a product the register has no script for. Only the database tool runs it.
QString schemaScript(const QString& dialectName);

// The names of the register's thirteen tables, in the scripts' order.
QStringList schemaTables();

}  // namespace pelx
