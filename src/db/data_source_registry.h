#pragma once

#include <QString>

namespace pelx {

// The registry write, for the per-user ODBC data sources: a key
// "hkey_current_user\software\odbc\odbc.ini\SECTION" (names in any case) sets
// `valueName` = `value` in section SECTION of unixODBC's user data-source file,
// ~/.odbc.ini or the file named by $ODBCINI. The file holds the database password
// and is kept readable by its owner only. False, with the reason in `error`, for
// any other key, for a value that is no registry value, or when the file cannot
// be written.
bool registrySet(const QString& key, const QString& valueName, const QString& value,
                 QString* error = nullptr);

// A value holding a line break or another control character would add lines of
// its own, even whole sections, to a file that other programs share.
bool isRegistryValue(const QString& value);

// The per-user data-source file as unixODBC finds it: $ODBCINI, else .odbc.ini in
// the account's home directory from the password database (not $HOME).
QString userDataSourceFile();

}  // namespace pelx
