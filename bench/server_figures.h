#pragma once

#include "db/server_connection.h"
#include "side_figures.h"

#include <QString>

namespace bench {

// The server's password, as the database tool reads it: PELX_DB_PASSWORD, else
// PGPASSWORD; never a command-line argument.
QString serverPassword();

// Whether the server takes the connection, so that a wrong value or password is
// told before the figures on the file, not after them.
bool reachServer(const pelx::ServerAddress& server, QString& error);

// The register's four figures on a PostgreSQL server: a database of its own for
// this size is made there (through `server`'s database; its user may create
// databases), the register written into it by the database tool, and the figures
// timed through the program's code, plain ODBC calls on the PostgreSQL driver
// and libpq, their names led by "server-". The database is dropped at the end.
bool printServerFigures(const pelx::ServerAddress& server, int size, int runs,
                        const PrintLine& print, QString& error);

}  // namespace bench
