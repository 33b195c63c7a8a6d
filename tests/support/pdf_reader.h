#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelx::test {

// A PDF file's pages as poppler's pdftotext extracts their text, page by page;
// nullopt when it cannot be read.
std::optional<QStringList> pdfPageTexts(const QString& path);

// The size of its first page in points, as pdfinfo reports it; empty when unknown.
QSizeF pdfPageSize(const QString& path);

}  // namespace pelx::test
