#pragma once

#include <QJsonObject>
#include <QString>

namespace pelx::test {

// Writes an XLSX file from a description (see make_workbook.py beside this file)
// with an independent writer; fails the test where it cannot.
bool makeWorkbook(const QJsonObject& description, const QString& path);

}  // namespace pelx::test
