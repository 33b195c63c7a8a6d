#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelx {

// The length of `text` once encoded in GBK, as a char(n) column counts it (a
// Chinese character takes two bytes); nullopt when a character has no GBK form.
std::optional<int> gbkByteLength(const QString& text);

// `text` encoded in GBK; nullopt when a character has no GBK form.
std::optional<QByteArray> toGbk(const QString& text);

// GBK bytes as text; nullopt when they are not GBK.
std::optional<QString> fromGbk(const QByteArray& bytes);

}  // namespace pelx
