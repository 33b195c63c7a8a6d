#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace pelx::test {

// An XLSX workbook as openpyxl (Debian's python3-openpyxl) reads it: {"sheets":
// [{"title", "freeze", "widths": {letter: width}, "rows": [[{"value", "type"
// ("number", "date", "text", "empty"), "format", "bold"}]]}]}. nullopt when it
// cannot be read; the reader's complaint then goes to the test's log.
std::optional<QJsonObject> readXlsx(const QString& path);

}  // namespace pelx::test
