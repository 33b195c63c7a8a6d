#pragma once

#include "db/outcome.h"
#include "spreadsheet/sheet.h"
#include "spreadsheet/zip_archive.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace pelx {

// An XLSX workbook: its sheets by name, in the workbook's order, each read on
// request with the workbook's shared strings and number formats.
class XlsxWorkbook {
public:
    static Expected<XlsxWorkbook> open(const QString& path);

    QStringList sheetNames() const;
    // The rows of the sheet at `index` (from 0).
    Expected<Sheet> readSheet(int index) const;

private:
    struct SheetPart {
        QString name;
        QString part;  // its entry in the zip file
    };
    Result readWorkbook();

    std::shared_ptr<ZipArchive> archive_;
    QList<SheetPart> sheets_;
    bool date1904_ = false;
};

}  // namespace pelx
