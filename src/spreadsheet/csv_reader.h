#pragma once

#include "db/outcome.h"
#include "spreadsheet/sheet.h"

#include <QByteArray>
#include <QString>

namespace pelx {

// The text of a file's bytes: UTF-8 (with or without a byte-order mark) where
// they are valid UTF-8, else GBK; why not when they are neither.
Expected<QString> decodeCsvText(const QByteArray& bytes);

// The separator of the first record: the one of comma, semicolon and tab that
// it holds most often outside quotes; a comma when it holds none.
QChar detectSeparator(const QString& text);

// Records as RFC 4180 writes them: fields between separators, a field in double
// quotes may hold separators, line breaks and quotes (doubled). Lines end in
// CRLF or LF; empty lines are left out. Why not when a quoted field never ends.
Expected<Sheet> parseCsv(const QString& text, QChar separator);

// A CSV file read whole: its encoding and separator detected.
Expected<Sheet> readCsvFile(const QString& path);

}  // namespace pelx
