#pragma once

#include "db/outcome.h"

#include <QString>

#include <optional>

class QWidget;

namespace pelx {

class ChartSource;

enum class ChartFileType { Png, Pdf };

struct ChartFile {
    QString path;
    ChartFileType type = ChartFileType::Png;
};

// Writes the chart alone, as on its printed page: a PNG picture or a one-page
// PDF. Written beside the file and put in its place once complete; the failure
// names the file and why.
Result writeChartFile(const ChartSource& source, const ChartFile& file);

// Asks where to write the chart: Qt's own file dialog, proposing
// "<title>_<yyyy-MM-dd>.png" in the folder of the last export. nullopt when the
// person cancels.
std::optional<ChartFile> askChartFile(QWidget* parent, const QString& title);

}  // namespace pelx
