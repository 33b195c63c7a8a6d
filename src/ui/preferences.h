#pragma once

#include <QString>
#include <QVariant>

namespace pelx {

// $XDG_CONFIG_HOME/pelx/pelx.conf (~/.config/pelx/pelx.conf): the program's
// settings file, readable by its owner only.
QString settingsFilePath();

// What the program remembers of a person's choices between runs (the folder of
// the last export, the page set-up), kept in the settings file under `key`.
QVariant rememberedValue(const QString& key, const QVariant& fallback = {});
void remember(const QString& key, const QVariant& value);

}  // namespace pelx
