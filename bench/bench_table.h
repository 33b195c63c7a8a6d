#pragma once

#include "db/transaction.h"

#include <QList>
#include <QString>

// The benchmark's table: 15 columns of the register's four types, filled with
// rows that look like asset cards.
namespace bench {

const QList<pelx::ValueType>& columnTypes();
QString selectAll();

// Creates `path` holding `rows` rows, written through the SQLite C API.
bool createTable(const QString& path, int rows, QString& error);

// Reads the whole table through the SQLite C API into the same values that
// Transaction::select gives.
bool readWithSqlite(const QString& path, QList<pelx::Row>& rows, QString& error);

}  // namespace bench
