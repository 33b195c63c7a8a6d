/*
 * Turns a JSON description into an XLSX file by running a Python script on a JSON file written
 * beside the target.
 */
#include "support/workbook_maker.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace pelx::test {

bool makeWorkbook(const QJsonObject& description, const QString& path) {
    QFile json(path + u".json"_s);
    if (!json.open(QIODevice::WriteOnly)) return false;
    json.write(QJsonDocument(description).toJson(QJsonDocument::Compact));
    // Closing flushes the buffered JSON, which the script could otherwise find incomplete.
    json.close();
    QProcess python;
    python.start(u"python3"_s, {QStringLiteral(PELX_MAKE_WORKBOOK), json.fileName(), path});
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        qWarning().noquote() << python.readAllStandardError();
        return false;
    }
    return QFile::exists(path);
}

}  // namespace pelx::test
