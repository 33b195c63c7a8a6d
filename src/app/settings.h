#pragma once

#include "db/server_connection.h"
#include "ui/preferences.h"

#include <QList>
#include <QString>

namespace pelx {

// The program's own settings, in a per-user file readable by its owner only
// (it holds the database password). Missing values are written with their
// defaults, so an administrator finds every setting in the file to change.
struct Settings {
    QString databasePassword;     // of the database user "dba"
    QString makerAddress;         // shown in the frame's title and help line
    QString driverName;           // the ODBC driver's installed name
    QString driverLibrary;        // the driver library's file name, beside the program
    int timeoutMilliseconds = 0;  // how long a statement waits for another program's lock
    QString registerFolder;       // where the program runs unless started in a run directory
    // The database server that holds a shared register; with no host the register
    // is the file in the working directory.
    ServerAddress server;
    bool onServer() const { return !server.host.isEmpty(); }
};

// A value in the file that the program cannot use; it runs on the default instead
// and leaves the file as it is, for the administrator to mend.
struct InvalidSetting {
    QString key;
    QString value;  // as the file holds it
    QString used;   // the default
};

// How long a statement waits for a lock, at most a minute.
inline const QString kTimeoutKey = QStringLiteral("database/timeout");
inline constexpr int kMaxTimeoutMilliseconds = 60000;

// Reads the settings, writing the defaults of missing ones back to the file; each
// value that fails its check is listed in `invalid` and replaced by its default.
// When the defaults could not be written, `unwritable` tells why.
Settings loadSettings(QList<InvalidSetting>& invalid, QString& unwritable);

}  // namespace pelx
