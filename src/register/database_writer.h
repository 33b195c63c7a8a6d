#pragma once

#include <QString>

namespace pelx {

struct DatabaseOptions {
    QString adminPassword;     // the administrator's password, stored as its hash
    bool demo = false;         // add the demo register and its operator account
    QString operatorPassword;  // the demo operator's password
    int assets = 0;            // add a generated register of this many assets
    bool force = false;        // replace an existing file
};

// Writes a new SQLite register to `file`: the thirteen tables, the code tables with
// their common values and the administrator account, plus the demo register and a
// generated register when asked. Everything is written to a file beside `file` in one transaction
// and moved into place only when complete, so a failure leaves `file` as it was. An existing `file`
// is refused unless `force` is set. On failure returns false and says why in `error`.
bool writeDatabase(const QString& file, const DatabaseOptions& options, QString* error);

// Writes the same register into the empty database that `connectString` (an
// ODBC connection string for the PostgreSQL driver) names, in one transaction.
bool writeServerDatabase(const QString& connectString, const DatabaseOptions& options,
                         QString* error);

}  // namespace pelx
