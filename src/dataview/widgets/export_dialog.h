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
    bool filteredOnly = true;  // with a filter active: only the rows it shows
};

// The rows of a filtered view: every row, and the rows the filter shows.
struct FilteredRows {
    qsizetype all = 0;
    qsizetype shown = 0;
};

// The dialog's file types, each naming its format: "Excel 工作簿 (*.xlsx)", ...
QStringList exportNameFilters();

// The type a chosen name is written in: the type of its extension when it has
// one of an offered type (the shown type where two share it), else the shown
// type, whose extension is then added to the name.
ExportTarget exportTargetFor(const QString& chosen, ExportFileType shown);

// Asks where to export the view of the window titled `title`: Qt's own file
// dialog, proposing "<title>_<yyyy-MM-dd>.<ext>" in the folder used last time.
// nullopt when the person cancels. The folder is remembered. With `filtered`
// the dialog also asks whether to write only the filtered rows (the default) or
// every row, and says how many rows each writes.
std::optional<ExportTarget> askExportTarget(QWidget* parent, const QString& title,
                                            std::optional<FilteredRows> filtered = std::nullopt);

}  // namespace pelx
