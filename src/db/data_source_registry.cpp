#include "db/data_source_registry.h"

#include <fcntl.h>
#include <odbcinst.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

std::optional<QString> sectionOf(const QString& key) {
    const QStringList parts = key.split(u'\\');
    const QStringList root = {u"hkey_current_user"_s, u"software"_s, u"odbc"_s, u"odbc.ini"_s};
    if (parts.size() != root.size() + 1 || parts.last().isEmpty()) return std::nullopt;
    for (qsizetype i = 0; i < root.size(); ++i)
        if (parts[i].compare(root[i], Qt::CaseInsensitive) != 0) return std::nullopt;
    return parts.last();
}

// The same file unixODBC takes: $ODBCINI, else .odbc.ini in the account's home
// directory from the password database (not $HOME).
QByteArray userDataSourceFile() {
    const QByteArray named = qgetenv("ODBCINI");
    if (!named.isEmpty()) return named;
    const passwd* account = getpwuid(getuid());
    return QByteArray(account && account->pw_dir ? account->pw_dir : "/home") + "/.odbc.ini";
}

// unixODBC would create a missing file with the umask's default (0644).
bool makeOwnerOnly(const QByteArray& path) {
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    const bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    close(fd);
    return ok;
}

}  // namespace

bool registrySet(const QString& key, const QString& valueName, const QString& value) {
    const std::optional<QString> section = sectionOf(key);
    if (!section) return false;
    const QByteArray path = userDataSourceFile();
    if (!makeOwnerOnly(path)) return false;
    SQLSetConfigMode(ODBC_USER_DSN);
    const bool written =
        SQLWritePrivateProfileString(section->toUtf8().constData(), valueName.toUtf8().constData(),
                                     value.toUtf8().constData(), "odbc.ini");
    SQLSetConfigMode(ODBC_BOTH_DSN);
    return written && makeOwnerOnly(path);
}

}  // namespace pelx
