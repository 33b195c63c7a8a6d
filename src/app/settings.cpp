#include "app/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Created empty and owner-only before anything is written, so the password is
// never readable by others, not even for a moment.
void prepareFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.close();
    }
    QFile::setPermissions(path, ownerOnly);
}

QVariant value(QSettings& file, const QString& key, const QVariant& fallback) {
    if (!file.contains(key)) file.setValue(key, fallback);
    return file.value(key);
}

}  // namespace

QString settingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/pelx/pelx.conf"_s;
}

Settings loadSettings() {
    const QString path = settingsFilePath();
    prepareFile(path);
    QSettings file(path, QSettings::IniFormat);
    Settings settings;
    settings.databasePassword = value(file, u"database/password"_s, u"wqk"_s).toString();
    settings.driverName = value(file, u"database/driverName"_s, u"SQLite3"_s).toString();
    settings.driverLibrary =
        value(file, u"database/driverLibrary"_s, u"libsqlite3odbc.so"_s).toString();
    settings.timeoutMilliseconds = value(file, u"database/timeout"_s, 2000).toInt();
    settings.makerAddress =
        value(file, u"frame/makerAddress"_s, u"https://pelx.example.org"_s).toString();
    file.sync();
    QFile::setPermissions(path, ownerOnly);
    return settings;
}

}  // namespace pelx
