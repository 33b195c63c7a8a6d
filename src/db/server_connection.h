#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace pelx {

// Where a register on a database server is: the server, its database and the
// database user. The password is kept apart, never in a command line.
struct ServerAddress {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString sslmode = QStringLiteral("prefer");
    // How long connecting may take, and how long one statement may run or wait
    // for the server's answer, so that a server gone away holds no window longer.
    int connectTimeoutSeconds = 10;
    int queryTimeoutSeconds = 30;
};

// The PostgreSQL ODBC driver's installed name.
inline const QString kServerDriverName = QStringLiteral("PostgreSQL Unicode");

// What the PostgreSQL ODBC driver reads for a register, in the order it is written
// to a data source: Servername, Port, Database, Username, Password, SSLmode, then
// the driver's options the program relies on. `lockTimeoutMilliseconds` is how
// long a statement waits for another desk's lock.
QList<std::pair<QString, QString>> serverDriverValues(const ServerAddress& address,
                                                      const QString& password,
                                                      int lockTimeoutMilliseconds);

// A connection string for the driver without a data source, from the same values.
QString serverConnectString(const ServerAddress& address, const QString& password,
                            int lockTimeoutMilliseconds);

// "host=… port=… dbname=… user=… [sslmode=…]" as libpq writes it; why not, in `error`.
std::optional<ServerAddress> parseServerAddress(const QString& text, QString& error);

bool isSslMode(const QString& text);
bool isPort(const QString& text);
// A host name, address, database or user name: present, no blank or control character.
bool isServerName(const QString& text);

}  // namespace pelx
