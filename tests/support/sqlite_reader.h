#pragma once

#include <QString>
#include <QStringList>

namespace pelx::test {

// What another program reads from an SQLite database file, through the SQLite C
// API on a connection of its own: each row of `sql` as its values' texts joined
// by "|" (NULL as "NULL"). On failure one row, "error: " and SQLite's text.
QStringList sqliteRows(const QString& databaseFile, const QString& sql);

}  // namespace pelx::test
