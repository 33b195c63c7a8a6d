#pragma once

#include "dataview/core/export_file.h"

class QIODevice;

namespace pelx {

// The table as comma-separated values (RFC 4180): the labels, then each line,
// every field the text the view shows; a field holding a comma, a quote or a
// line break is quoted, its quotes doubled; lines end in CR LF. UTF-8 starts
// with a byte-order mark. A text GBK cannot write fails the export.
Result writeCsv(const OutputTable& table, ExportFormat format, QIODevice& device,
                const ExportHooks& hooks);

}  // namespace pelx
