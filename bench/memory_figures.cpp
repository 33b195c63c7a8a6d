/*
 * Measures how far one retrieval raises a process's peak memory. The parent starts this same
 * program with --memory for each side and figure; the child connects, resets the peak, retrieves
 * and prints the difference in kB. The parent scales both results and the size of the values as
 * text to 100,000 rows and prints them on one line.
 */
#include "memory_figures.h"

#include "figures.h"
#include "limit_side.h"
#include "peak_memory.h"
#include "program_side.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

std::optional<double> retrieve(const QString& side, const QString& figure, const QString& path,
                               QString& error) {
    if (side == u"program"_s) {
        ProgramSide program;
        if (!program.connect(path, error)) return std::nullopt;
        // The peak is reset and the baseline taken after connecting, so that the connection's own
        // memory is not counted. The peak is read afterwards, not the current size, because the
        // rows are already released when the figure returns.
        resetPeakMemory();
        const qint64 before = residentKb();
        const bool ok = figure == u"stats"_s ? program.stats(error).has_value()
                                             : program.cardOpen(error).has_value();
        return ok ? std::optional<double>(double(peakResidentKb() - before)) : std::nullopt;
    }
    LimitSide limit;
    if (!limit.open(path, error)) return std::nullopt;
    resetPeakMemory();
    const qint64 before = residentKb();
    const bool ok =
        figure == u"stats"_s ? limit.stats(error).has_value() : limit.cardOpen(error).has_value();
    return ok ? std::optional<double>(double(peakResidentKb() - before)) : std::nullopt;
}

// A process of its own is needed because the allocator settings keep freed memory: after an
// earlier retrieval the baseline would already hold it and the next one would seem to need little.
// The child inherits those settings through the environment.
std::optional<double> childPeakKb(const QString& side, const QString& figure, const QString& path,
                                  QString& error) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {u"--memory"_s, side, figure, path});
    bool ok = child.waitForFinished(10 * 60 * 1000) && child.exitCode() == 0;
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    const double kb = out.toDouble(&ok);
    if (ok) return kb;
    error = u"%1 %2: %3"_s.arg(side, figure, out);
    return std::nullopt;
}

}  // namespace

bool printMemoryFigures(const QString& path, int size, Print print, QString& error) {
    LimitSide limit;
    if (!limit.open(path, error)) return false;
    const std::pair<QString, const Columns*> figures[] = {{u"stats"_s, &statsColumns()},
                                                          {u"card-open"_s, &cardColumns()}};
    print(u"# memory figure size program_kB limit_kB text_kB ratio_to_text (per 100000 rows)"_s);
    for (const auto& [figure, columns] : figures) {
        qint64 textBytes = 0, rows = 0;
        if (!limit.textBytes(*columns, textBytes, rows, error)) return false;
        const std::optional<double> program = childPeakKb(u"program"_s, figure, path, error);
        // The second child runs only if the first succeeded, so testing `engine` covers both and
        // `error` keeps the first reason.
        const std::optional<double> engine =
            program ? childPeakKb(u"limit"_s, figure, path, error) : std::nullopt;
        if (!engine) return false;
        // For 10000 rows the factor is 10, for 1000000 it is 0.1; an empty register counts as one
        // row to avoid dividing by zero.
        const double per = 100000.0 / double(qMax<qint64>(rows, 1));
        const double textKb = double(textBytes) / 1024 * per;
        print(u"memory %1 %2 %3 %4 %5 %6"_s.arg(figure)
                  .arg(size)
                  .arg(*program * per, 0, 'f', 0)
                  .arg(*engine * per, 0, 'f', 0)
                  .arg(textKb, 0, 'f', 0)
                  .arg(*program * per / textKb, 0, 'f', 2));
    }
    return true;
}

int memoryChild(const QStringList& arguments) {
    QString error;
    const std::optional<double> kb = arguments.size() == 3
                                         ? retrieve(arguments[0], arguments[1], arguments[2], error)
                                         : std::nullopt;
    // A failure's reason goes to standard output too, where the parent reads it into its own
    // message.
    std::printf("%s\n",
                kb ? QByteArray::number(*kb, 'f', 0).constData() : error.toUtf8().constData());
    return kb ? 0 : 1;
}

}  // namespace bench
