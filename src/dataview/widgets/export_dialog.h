#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace pelx {

// The file types a view is exported to, in the order the dialog offers them.
enum class ExportFileType { Xlsx, Csv, CsvGbk, Pdf };

struct ExportTarget {
    QString path;
    ExportFileType type = ExportFileType::Xlsx;
};

// The dialog's file types, each naming its format: "Excel 工作簿 (*.xlsx)", ...
QStringList exportNameFilters();

// The type a chosen name is written in: the type of its extension when it has
// one of an offered type (the shown type where two share it), else the shown
// type, whose extension is then added to the name.
ExportTarget exportTargetFor(const QString& chosen, ExportFileType shown);

// Asks where to export the view of the window titled `title`: Qt's own file
// dialog, proposing "<title>_<yyyy-MM-dd>.<ext>" in the folder used last time.
// nullopt when the person cancels. The folder is remembered.
std::optional<ExportTarget> askExportTarget(QWidget* parent, const QString& title);

}  // namespace pelx
