/*
 * Reads and writes single values in an INI file, opening it anew for each call.
 */
#include "ui/preferences.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace pelx {

QString settingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/pelx/pelx.conf"_s;
}

QVariant rememberedValue(const QString& key, const QVariant& fallback) {
    return QSettings(settingsFilePath(), QSettings::IniFormat).value(key, fallback);
}

// The file holds the database password: it stays its owner's alone.
void remember(const QString& key, const QVariant& value) {
    {
        // The block ends before the permissions are set because the destructor of QSettings writes
        // pending changes, creating the file if need be.
        QSettings file(settingsFilePath(), QSettings::IniFormat);
        file.setValue(key, value);
    }
    QFile::setPermissions(settingsFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace pelx
