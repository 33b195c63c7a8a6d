#pragma once

#include "db/outcome.h"

#include <QString>

#include <functional>

namespace pelx {

class OutputTable;

// The spreadsheet formats a view is exported to.
enum class ExportFormat {
    Xlsx,    // a workbook, numbers and dates as such
    Csv,     // UTF-8 with a byte-order mark
    CsvGbk,  // GBK, as Chinese-locale spreadsheets read without asking
};

// What a running export reports: the lines written so far, now and then, and
// whether it is to stop (it then fails and leaves no file).
struct ExportHooks {
    std::function<void(qsizetype lines)> progress = {};
    std::function<bool()> stopped = {};
};

// Writes the table to `path`: into a temporary file beside it, renamed into
// place only when complete, so that a failed or stopped export leaves no file
// and a file that was there stays as it was. `title` names the sheet. The
// failure names the file and the reason.
Result exportTable(const OutputTable& table, const QString& title, ExportFormat format,
                   const QString& path, const ExportHooks& hooks = {});

// Runs `write` on a new file beside `path` and renames it to `path` once `write`
// succeeded; the new file is removed when it fails. The failure names `path`.
Result writeBeside(const QString& path, const std::function<Result(const QString& file)>& write);

}  // namespace pelx
