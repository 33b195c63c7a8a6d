/*
 * Writes one value into a section of the user's ODBC file through unixODBC's installer library.
 * registrySet() first checks the key and both texts, so a refused request does not touch the file.
 * It then sets the file's mode, compares the stored value with the new one, and writes only on a
 * difference. The mode is set again at the end, and failures on the way come back as false with
 * the reason passed through failWith().
 */
#include "db/data_source_registry.h"

#include <fcntl.h>
#include <odbcinst.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The key must split into exactly five parts: the four of the root, compared without regard to
// case, and a section name that is not empty. A section name containing a backslash gives a sixth
// part and is refused. The section keeps the case it was given in.
std::optional<QString> sectionOf(const QString& key) {
    const QStringList parts = key.split(u'\\');
    const QStringList root = {u"hkey_current_user"_s, u"software"_s, u"odbc"_s, u"odbc.ini"_s};
    if (parts.size() != root.size() + 1 || parts.last().isEmpty()) return std::nullopt;
    for (qsizetype i = 0; i < root.size(); ++i)
        if (parts[i].compare(root[i], Qt::CaseInsensitive) != 0) return std::nullopt;
    return parts.last();
}

bool failWith(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

// unixODBC would create a missing file with the umask's default (0644).
bool makeOwnerOnly(const QString& path, QString* error) {
    // Without O_TRUNC an existing file keeps its contents. The mode given to open() counts only
    // for a file it creates, so fchmod() sets it for one that was already there.
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
    const bool ok = fd >= 0 && fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    // Saved before close(), which may overwrite errno.
    const int reason = errno;
    if (fd >= 0) close(fd);
    if (ok) return true;
    return failWith(error, u"%1: %2"_s.arg(path, QString::fromLocal8Bit(strerror(reason))));
}

// The installer's own message for its last failure.
QString installerError() {
    DWORD code = 0;
    char message[SQL_MAX_MESSAGE_LENGTH] = {};
    WORD length = 0;
    if (SQLInstallerError(1, &code, message, sizeof message, &length) == SQL_NO_DATA)
        return u"the ODBC installer gives no reason"_s;
    return QString::fromLocal8Bit(message);
}

// Whether the user's file already holds `value` under `name`: no control
// character is a registry value, so the default read for a missing name is none.
bool holds(const QByteArray& section, const QByteArray& name, const QByteArray& value) {
    char read[1024] = {};
    const int length = SQLGetPrivateProfileString(section.constData(), name.constData(), "\x01",
                                                  read, sizeof read, "odbc.ini");
    // A result of 1023 bytes fills the buffer and may be cut, so it does not count as held; such a
    // value is simply written again.
    return length >= 0 && length < int(sizeof read) - 1 && value == read;
}

}  // namespace

// Tabs are refused too, being control characters; an empty string passes.
bool isRegistryValue(const QString& value) {
    for (const QChar c : value) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

QString userDataSourceFile() {
    const QByteArray named = qgetenv("ODBCINI");
    // An empty $ODBCINI counts as unset.
    if (!named.isEmpty()) return QFile::decodeName(named);
    const passwd* account = getpwuid(getuid());
    return QFile::decodeName(account && account->pw_dir ? account->pw_dir : "/home") +
           u"/.odbc.ini"_s;
}

bool registrySet(const QString& key, const QString& valueName, const QString& value,
                 QString* error) {
    const std::optional<QString> section = sectionOf(key);
    if (!section) return failWith(error, u"%1: no key of the user's ODBC data sources"_s.arg(key));
    if (!isRegistryValue(valueName) || !isRegistryValue(value))
        return failWith(error, u"%1: a line break or control character in a value"_s.arg(key));
    const QString path = userDataSourceFile();
    // Done before the write, so that the value never goes into a file still open to other users.
    if (!makeOwnerOnly(path, error)) return false;
    // Each write rewrites the whole file: a start over an unchanged data source
    // reads its values and writes none.
    const QByteArray sectionText = section->toUtf8(), nameText = valueName.toUtf8(),
                     valueText = value.toUtf8();
    // The mode is a setting of the installer library that outlasts the call: it limits the read
    // and the write to the user's file, and must be set back before any return.
    SQLSetConfigMode(ODBC_USER_DSN);
    const bool written = holds(sectionText, nameText, valueText) ||
                         SQLWritePrivateProfileString(sectionText.constData(), nameText.constData(),
                                                      valueText.constData(), "odbc.ini");
    SQLSetConfigMode(ODBC_BOTH_DSN);
    if (!written) return failWith(error, u"%1: %2"_s.arg(path, installerError()));
    return makeOwnerOnly(path, error);
}

}  // namespace pelx
