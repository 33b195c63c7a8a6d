#pragma once

#include <QString>

namespace pelx {

// The registry write of the platform, for the per-user ODBC data sources: a key
// "hkey_current_user\software\odbc\odbc.ini\SECTION" (names in any case) sets
// `valueName` = `value` in section SECTION of unixODBC's user data-source file,
// ~/.odbc.ini or the file named by $ODBCINI. The file holds the database password
// and is kept readable by its owner only. False for any other key, or when the
// file cannot be written.
bool registrySet(const QString& key, const QString& valueName, const QString& value);

}  // namespace pelx
