/*
 * Runs a Python script that prints a workbook as JSON on standard output, and parses that output.
 */
#include "support/xlsx_reader.h"

#include <QJsonDocument>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace pelx::test {

std::optional<QJsonObject> readXlsx(const QString& path) {
    QProcess reader;
    // Debian's interpreter, which has Debian's openpyxl.
    reader.start(u"/usr/bin/python3"_s, {QStringLiteral(PELX_XLSX_READER), path});
    // waitForFinished() also returns false when the interpreter could not be started, so that case
    // ends here too.
    if (!reader.waitForFinished(120000) || reader.exitCode() != 0) {
        qWarning("xlsx reader: %s", reader.readAllStandardError().constData());
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(reader.readAllStandardOutput());
    if (!document.isObject()) return std::nullopt;
    return document.object();
}

}  // namespace pelx::test
