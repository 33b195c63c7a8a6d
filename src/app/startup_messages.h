#pragma once

#include "app/settings.h"

#include <QList>
#include <QString>

namespace pelx {

// The texts startup shows when it cannot go on as set up.

// One message for every setting that startup replaced by its default.
QString invalidSettingsMessage(const QList<InvalidSetting>& invalid);
// The settings file could not be written, so the missing settings are defaults.
QString unwritableSettingsMessage(const QString& reason);
// A data-source value that holds a line break or another control character;
// `shown` is false for a secret, whose text is never shown.
QString unwritableValueMessage(const QString& valueName, const QString& value, bool shown);
QString dataSourceWriteMessage(const QString& reason);
// The connection failed, or the database is no usable register.
QString connectionFailedMessage(const QString& reason);

}  // namespace pelx
