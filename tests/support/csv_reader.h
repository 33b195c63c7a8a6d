#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

namespace pelx::test {

// A file's comma-separated values as RFC 4180 reads them: records ending in
// CR LF, fields in double quotes holding commas, quotes (doubled) and line
// breaks. nullopt when the text is not well formed (a quote in an unquoted
// field, an unclosed quote, a bare LF).
std::optional<QList<QStringList>> readCsv(const QString& text);

// The bytes as text: UTF-8 after its byte-order mark, or GBK (through iconv);
// nullopt when they are not that encoding (UTF-8 without the mark included).
std::optional<QString> decodeUtf8WithMark(const QByteArray& bytes);
std::optional<QString> decodeGbk(const QByteArray& bytes);

}  // namespace pelx::test
