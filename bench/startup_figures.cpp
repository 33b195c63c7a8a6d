/*
 * Launches the start-up probe and a minimal window program in turn and compares their medians for
 * time until shown and resident memory. Both run in one temporary directory holding a small
 * register, the ODBC driver and the background image, with settings redirected there. The children
 * report through lines on standard output, which the parent reads in a fixed order: "shown" first,
 * then "login" from the probe alone. One failed start ends the whole measurement.
 */
#include "startup_figures.h"

#include "register_file.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

// Odd, so that the median is a value that was measured: of 7 sorted values, the one at index 3.
constexpr int kRuns = 7;
constexpr int kTimeoutMs = 60000;
const QString kAdminPassword = u"bench-admin"_s;

struct Start {
    double shownMs = 0;
    double residentKb = 0;  // after the login for the program, once shown for the minimal one
};

// The program's run directory as delivered, with its own settings and data sources.
bool prepareRunDirectory(const QTemporaryDir& dir, QString& error) {
    if (!makeRegister(dir.filePath(u"pelx.db"_s), 100, error)) return false;
    if (QFile::link(QStringLiteral(PELX_SQLITE_ODBC_DRIVER),
                    dir.filePath(u"libsqlite3odbc.so"_s)) &&
        QFile::copy(QStringLiteral(PELX_BACKGROUND), dir.filePath(u"background.bmp"_s)))
        return true;
    error = u"cannot prepare the run directory "_s + dir.path();
    return false;
}

// Starts from the caller's environment and points home, configuration and ODBC data sources into
// the run directory, so the person's own settings are neither read from there nor changed.
QProcessEnvironment environmentIn(const QTemporaryDir& dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, dir.path());
    env.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
    env.insert(u"ODBCINI"_s, dir.filePath(u"odbc.ini"_s));
    // Without a display the windows are painted offscreen. A platform chosen by the caller is
    // kept.
    if (!env.contains(u"QT_QPA_PLATFORM"_s) && !env.contains(u"DISPLAY"_s) &&
        !env.contains(u"WAYLAND_DISPLAY"_s))
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    return env;
}

// The number after `label` on the next line the process prints; -1 when none comes.
double awaitLine(QProcess& process, const QString& label) {
    // The timeout applies to each wait for output, not to the whole start. A process that ends
    // without a full line also makes the wait fail, so a crash is noticed at once.
    while (!process.canReadLine())
        if (!process.waitForReadyRead(kTimeoutMs)) return -1;
    const QStringList words = QString::fromUtf8(process.readLine()).simplified().split(u' ');
    // The line must be exactly the label and one number: "shown 51234" gives 51234, while another
    // label or an extra word gives -1.
    return words.size() == 2 && words[0] == label ? words[1].toDouble() : -1;
}

std::optional<Start> start(const QString& program, const QStringList& arguments,
                           const QTemporaryDir& dir, QString& error) {
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.setProcessEnvironment(environmentIn(dir));
    QElapsedTimer timer;
    // Started before the launch, so creating the process and loading its libraries count as
    // start-up time.
    timer.start();
    process.start(program, arguments);
    Start s;
    const double shownKb = awaitLine(process, u"shown"_s);
    s.shownMs = double(timer.nsecsElapsed()) / 1e6;
    // Having arguments is what tells the probe from the minimal program. The minimal one prints no
    // "login" line, so its figure at the first paint is used.
    s.residentKb = arguments.isEmpty() ? shownKb : awaitLine(process, u"login"_s);
    if (shownKb >= 0 && s.residentKb >= 0 && process.waitForFinished(kTimeoutMs) &&
        process.exitCode() == 0)
        return s;
    // Ends a child that is still running and waits for it, so it does not outlive this call or
    // keep using the run directory.
    process.kill();
    process.waitForFinished();
    error = u"%1: %2 %3"_s.arg(program, process.errorString(),
                               QString::fromUtf8(process.readAllStandardError()).right(400));
    return std::nullopt;
}

// Takes its own copy to sort. The list must not be empty, and with an even count the upper of the
// two middle values is returned.
double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

bool printStartupFigures(Print print, QString& error) {
    QTemporaryDir dir;
    if (!dir.isValid() || !prepareRunDirectory(dir, error)) return false;
    const QString probe = QStringLiteral(PELX_STARTUP_PROBE);
    const QString minimal = QStringLiteral(PELX_MINIMAL_WINDOW);
    QList<double> programMs, minimalMs, programKb, minimalKb;
    // Run -1 warms the file caches and its results are dropped. The order alternates, so neither
    // program always follows the other: the probe goes first in runs 0, 2, 4 and 6, the minimal
    // window in -1, 1, 3 and 5.
    for (int run = -1; run < kRuns; ++run) {
        const bool programFirst = run % 2 == 0;
        std::optional<Start> p, m;
        if (programFirst) p = start(probe, {kAdminPassword}, dir, error);
        m = start(minimal, {}, dir, error);
        if (!programFirst) p = start(probe, {kAdminPassword}, dir, error);
        if (!p || !m) return false;
        if (run < 0) continue;
        programMs << p->shownMs;
        minimalMs << m->shownMs;
        programKb << p->residentKb;
        minimalKb << m->residentKb;
    }
    print(
        u"# start-up: ms until the login window is painted, and resident kB after the "
        "login, against a window with a focused line edit (%1)"_s.arg(
            environmentIn(dir).value(u"QT_QPA_PLATFORM"_s, u"xcb"_s)));
    // The dash stands in the floor's place, as there is none here. Medians of 400 and 100 print as
    // "start-up - 400.0 100.0 4.00".
    const auto line = [&print](const QString& figure, double program, double limit) {
        print(u"%1 - %2 %3 %4"_s.arg(figure)
                  .arg(program, 0, 'f', 1)
                  .arg(limit, 0, 'f', 1)
                  .arg(program / qMax(limit, 0.001), 0, 'f', 2));
    };
    line(u"start-up"_s, median(programMs), median(minimalMs));
    line(u"memory-after-login"_s, median(programKb), median(minimalKb));
    return true;
}

}  // namespace bench
