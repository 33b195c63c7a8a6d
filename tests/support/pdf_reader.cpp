/*
 * Reads PDF files by running poppler's command-line tools and picking values from their output.
 * Both public functions first ask pdfinfo for a field; the page texts then take one run of
 * pdftotext per page.
 */
#include "support/pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace pelx::test {
namespace {

std::optional<QString> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Also fails when the program cannot be started or takes longer than two minutes.
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::optional<QString> info(const QString& path, const QString& field) {
    const std::optional<QString> text = run(u"pdfinfo"_s, {path});
    if (!text) return std::nullopt;
    // Multiline mode lets ^ and $ match at each line of the output. The field goes into the
    // pattern unescaped, so it must hold no special characters.
    const QRegularExpression line(u"^"_s + field + u":\\s*(.*)$"_s,
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(*text);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).trimmed();
}

}  // namespace

std::optional<QStringList> pdfPageTexts(const QString& path) {
    const std::optional<QString> pages = info(path, u"Pages"_s);
    if (!pages) return std::nullopt;
    QStringList texts;
    for (int page = 1; page <= pages->toInt(); ++page) {
        // The same number as first and last page limits the run to that page; the final dash sends
        // the text to standard output.
        const std::optional<QString> text =
            run(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s,
                                 QString::number(page), path, u"-"_s});
        if (!text) return std::nullopt;
        texts << *text;
    }
    return texts;
}

QSizeF pdfPageSize(const QString& path) {
    const std::optional<QString> size = info(path, u"Page size"_s);
    if (!size) return {};
    // For example, "595.276 x 841.89 pts (A4)" gives 595.276 by 841.89.
    const QRegularExpressionMatch match =
        QRegularExpression(u"([\\d.]+) x ([\\d.]+) pts"_s).match(*size);
    if (!match.hasMatch()) return {};
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

}  // namespace pelx::test
