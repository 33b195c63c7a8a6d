#include "dataview/core/export_file.h"

#include "dataview/core/csv_writer.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

Failure cannotWrite(const QString& path, const QString& reason) {
    return Failure{u"不能写入文件 %1：%2"_s.arg(path, reason)};
}

}  // namespace

Result exportTable(const OutputTable& table, const QString&, ExportFormat format,
                   const QString& path, const ExportHooks& hooks) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return cannotWrite(path, file.errorString());
    if (Result written = writeCsv(table, format, file, hooks); !written) {
        file.cancelWriting();
        return written;
    }
    if (!file.commit()) return cannotWrite(path, file.errorString());
    return {};
}

}  // namespace pelx
