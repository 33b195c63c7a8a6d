#pragma once

#include <QString>
#include <QStringList>

namespace pelx {

// The SQL script that creates the register's thirteen tables and its change
// history in a database of the named product ("SQLite", "PostgreSQL", as
// SqlDialect::name() gives it); empty for a product the register has no script
// for. Only the database tool runs it whole.
QString schemaScript(const QString& dialectName);

// The names of the register's thirteen tables, in the scripts' order: a register
// holds every one of them.
QStringList schemaTables();

// The change history's table, which a register written before it lacks.
QString historyTable();

// The statements of the schema script that create the change history's table
// and its indexes, for a register that lacks it.
QStringList historyStatements(const QString& dialectName);

// The statements of a script, without comments: each ends with ";" at a line's end.
QStringList scriptStatements(const QString& script);

}  // namespace pelx
