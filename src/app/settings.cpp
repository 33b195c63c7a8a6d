#include "app/settings.h"

#include "app/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <functional>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Created empty and owner-only before anything is written, so the password is
// never readable by others, not even for a moment. Why the file cannot be
// written, empty when it can.
QString prepareFile(const QString& path) {
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) return u"不能创建文件夹 %1"_s.arg(folder);
    QFile file(path);
    const bool opened = file.open(file.exists() ? QIODevice::Append : QIODevice::WriteOnly);
    const QString problem = opened ? QString() : file.errorString();
    file.close();
    QFile::setPermissions(path, ownerOnly);
    return problem;
}

// The text of a value; QSettings reads a hand-written value with an unquoted comma
// as a list of the parts between the commas.
QString textOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
    return value.toString();
}

class SettingsReader {
public:
    SettingsReader(QSettings& file, QList<InvalidSetting>& invalid)
        : file_(file), invalid_(invalid) {}

    // The value of `key`, or `fallback` when it is missing (and then written) or
    // fails `valid`.
    QString text(const QString& key, const QString& fallback,
                 const std::function<bool(const QString&)>& valid = {}) {
        if (!file_.contains(key)) file_.setValue(key, fallback);
        const QString value = textOf(file_.value(key));
        if (!valid || valid(value)) return value;
        invalid_.append({key, value, fallback});
        return fallback;
    }

private:
    QSettings& file_;
    QList<InvalidSetting>& invalid_;
};

bool isTimeout(const QString& text) {
    bool whole = false;
    const int ms = text.toInt(&whole);
    return whole && ms >= 0 && ms <= kMaxTimeoutMilliseconds;
}

// A timeout of the server's connection: whole seconds, at most an hour.
bool isSeconds(const QString& text) {
    bool whole = false;
    const int seconds = text.toInt(&whole);
    return whole && seconds >= 1 && seconds <= 3600;
}

bool isFileName(const QString& text) {
    return !text.isEmpty() && !text.contains(u'/') && text != u"."_s && text != u".."_s;
}

bool isAbsolutePath(const QString& text) {
    return QDir::isAbsolutePath(text);
}

bool isPresent(const QString& text) {
    return !text.trimmed().isEmpty();
}

bool isHostOrNone(const QString& text) {
    return text.isEmpty() || isServerName(text);
}

ServerAddress readServer(SettingsReader& read) {
    ServerAddress server;
    server.host = read.text(u"server/host"_s, QString(), isHostOrNone);
    server.port = read.text(u"server/port"_s, u"5432"_s, isPort).toInt();
    server.database = read.text(u"server/database"_s, u"pelx"_s, isServerName);
    server.user = read.text(u"server/user"_s, u"dba"_s, isServerName);
    server.sslmode = read.text(u"server/sslmode"_s, u"prefer"_s, isSslMode);
    server.connectTimeoutSeconds =
        read.text(u"server/connectTimeout"_s, u"10"_s, isSeconds).toInt();
    server.queryTimeoutSeconds = read.text(u"server/queryTimeout"_s, u"30"_s, isSeconds).toInt();
    return server;
}

}  // namespace

// A file that cannot be written is no fault as long as nothing has to be written.
Settings loadSettings(QList<InvalidSetting>& invalid, QString& unwritable) {
    const QString path = settingsFilePath();
    const QString problem = prepareFile(path);
    QSettings file(path, QSettings::IniFormat);
    SettingsReader read(file, invalid);
    Settings settings;
    settings.databasePassword = read.text(u"database/password"_s, u"wqk"_s);
    settings.driverName = read.text(u"database/driverName"_s, u"SQLite3"_s, isPresent);
    settings.driverLibrary =
        read.text(u"database/driverLibrary"_s, u"libsqlite3odbc.so"_s, isFileName);
    settings.timeoutMilliseconds = read.text(kTimeoutKey, u"2000"_s, isTimeout).toInt();
    settings.makerAddress = read.text(u"frame/makerAddress"_s, u"https://pelx.example.org"_s);
    settings.registerFolder =
        read.text(u"register/folder"_s, defaultRegisterFolder(), isAbsolutePath);
    settings.server = readServer(read);
    file.sync();
    QFile::setPermissions(path, ownerOnly);
    if (file.status() == QSettings::AccessError)
        unwritable = problem.isEmpty() ? u"写入失败"_s : problem;
    return settings;
}

}  // namespace pelx
