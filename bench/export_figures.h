#pragma once

#include <QString>

#include <functional>

namespace bench {

// The statistics exported to XLSX through the program's exporter, against
// libxlsxwriter writing the same values directly, in the same mode: the rows
// are retrieved once beforehand and neither side's time includes them.
bool printExportFigures(const QString& path, int size, int runs,
                        const std::function<void(const QString&)>& print, QString& error);

}  // namespace bench
