#include "db/server_connection.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The driver's connection-string form of a value: in braces, a closing brace
// doubled. The driver takes braces around the password, ConnSettings and pqopt only,
// not around the port; names are checked to hold none of ";{}".
QString braced(const QString& value) {
    QString escaped = value;
    escaped.replace(u'}', u"}}"_s);
    return u'{' + escaped + u'}';
}

}  // namespace

// UseServerSidePrepare: every statement is prepared once by the server and its
// parameters sent apart from the text. LFConversion off: a line break is stored as
// typed. ConnSettings runs when the connection is made; the driver decodes '+'
// and '%' in it, which the statements have none of. pqopt goes to libpq as it
// is: connect_timeout ends a connection attempt that gets no answer, and
// tcp_user_timeout a connection whose data the server does not acknowledge (a
// cut network), also while waiting for an answer with keepalive probes after
// KeepaliveTime idle seconds. statement_timeout is the server's limit on one
// statement.
QList<std::pair<QString, QString>> serverDriverValues(const ServerAddress& address,
                                                      const QString& password,
                                                      int lockTimeoutMilliseconds) {
    const int queryMilliseconds = address.queryTimeoutSeconds * 1000;
    return {
        {u"Servername"_s, address.host},
        {u"Port"_s, QString::number(address.port)},
        {u"Database"_s, address.database},
        {u"Username"_s, address.user},
        {u"Password"_s, password},
        {u"SSLmode"_s, address.sslmode},
        {u"UseServerSidePrepare"_s, u"1"_s},
        {u"LFConversion"_s, u"0"_s},
        {u"ConnSettings"_s,
         u"SET lock_timeout = %1; SET statement_timeout = %2"_s.arg(lockTimeoutMilliseconds)
             .arg(queryMilliseconds)},
        {u"pqopt"_s, u"connect_timeout=%1 tcp_user_timeout=%2"_s.arg(address.connectTimeoutSeconds)
                         .arg(queryMilliseconds)},
        {u"KeepaliveTime"_s, u"5"_s},
        {u"KeepaliveInterval"_s, u"5"_s},
    };
}

QString serverConnectString(const ServerAddress& address, const QString& password,
                            int lockTimeoutMilliseconds) {
    QStringList parts{u"Driver="_s + braced(kServerDriverName)};
    for (const auto& [name, value] :
         serverDriverValues(address, password, lockTimeoutMilliseconds)) {
        const bool free = name == u"Password"_s || name == u"ConnSettings"_s || name == u"pqopt"_s;
        parts << name + u'=' + (free ? braced(value) : value);
    }
    return parts.join(u';');
}

bool isSslMode(const QString& text) {
    static const QStringList modes = {u"disable"_s, u"allow"_s,     u"prefer"_s,
                                      u"require"_s, u"verify-ca"_s, u"verify-full"_s};
    return modes.contains(text);
}

bool isPort(const QString& text) {
    bool whole = false;
    const int port = text.toInt(&whole);
    return whole && port >= 1 && port <= 65535;
}

bool isServerName(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c.isSpace() || c.category() == QChar::Other_Control || u";{}"_s.contains(c))
            return false;
    return true;
}

std::optional<ServerAddress> parseServerAddress(const QString& text, QString& error) {
    ServerAddress address;
    bool hasHost = false, hasDatabase = false, hasUser = false;
    for (const QString& item : text.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(u'=');
        const QString key = item.left(eq);
        const QString value = eq < 0 ? QString() : item.mid(eq + 1);
        if (key == u"host"_s && isServerName(value)) {
            address.host = value;
            hasHost = true;
        } else if (key == u"port"_s && isPort(value)) {
            address.port = value.toInt();
        } else if (key == u"dbname"_s && isServerName(value)) {
            address.database = value;
            hasDatabase = true;
        } else if (key == u"user"_s && isServerName(value)) {
            address.user = value;
            hasUser = true;
        } else if (key == u"sslmode"_s && isSslMode(value)) {
            address.sslmode = value;
        } else {
            error = u"\"%1\" is no host=, port=, dbname=, user= or sslmode= value"_s.arg(item);
            return std::nullopt;
        }
    }
    if (hasHost && hasDatabase && hasUser) return address;
    error = u"the server needs host=, dbname= and user="_s;
    return std::nullopt;
}

}  // namespace pelx
