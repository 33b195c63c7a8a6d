// pelx-bench: the program's measuring instrument. For each register size it
// writes a register of generated asset cards with the database tool, then times
// the figures through the program's own code and, in the same run, the same work
// through plain ODBC calls on the same driver, the floor, and through the SQLite
// C API on the same file, the storage engine's limit; the export of the
// statistics to XLSX against libxlsxwriter writing the same values, sorting and
// filtering its rows, the import of cards from a spreadsheet; then the
// peak memory of the retrievals, the save and a retrieval with accessibility off
// and on, and the start-up against a minimal Qt program. With a server named
// (--server), the register's figures on a database of its own there too: the
// program's code against plain ODBC on the PostgreSQL driver and libpq.

#include "accessibility_figures.h"
#include "export_figures.h"
#include "figures.h"
#include "floor_side.h"
#include "import_figures.h"
#include "limit_side.h"
#include "measure.h"
#include "memory_figures.h"
#include "program_side.h"
#include "register_file.h"
#include "server_figures.h"
#include "side_figures.h"
#include "sort_filter_figures.h"
#include "startup_figures.h"

#include "db/sqlite_memory_statistics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// glibc hands freed memory back to the system after each run unless told not
// to, so that a side whose rows are freed in one piece page-faults them afresh
// every run while another does not: every side runs with the same allocator
// state, freed memory kept and the heap grown in large steps.
constexpr char kTunables[] = "glibc.malloc.trim_threshold=4000000000:glibc.malloc.top_pad=67108864";

// Runs this program again with the allocator settings, unless they are set;
// returns only when that cannot be done.
void runWithTunables(char** argv) {
    const char* set = std::getenv("GLIBC_TUNABLES");
    if (set && std::strcmp(set, kTunables) == 0) return;
    setenv("GLIBC_TUNABLES", kTunables, 1);
    execv("/proc/self/exe", argv);
    std::perror("pelx-bench: running again with GLIBC_TUNABLES");
}

void print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

int failed(const QString& what, const QString& error) {
    print(u"%1 failed: %2"_s.arg(what, error));
    return 1;
}

int usage(const QString& problem) {
    if (!problem.isEmpty()) print(u"pelx-bench: "_s + problem);
    print(
        u"usage: pelx-bench [--server \"host=… port=… dbname=… user=…\"] [SIZE...]  (assets "
        "per register; 10000 100000 1000000 when none is given; with --server the register's "
        "figures on that server too, the password from PELX_DB_PASSWORD or PGPASSWORD)"_s);
    return 2;
}

// Fewer runs where one run takes seconds.
int runsFor(int size) {
    return size >= 1000000 ? 3 : 5;
}

bool timeFigures(const QString& path, int size, QString& error) {
    bench::ProgramSide program;
    bench::FloorSide floor;
    bench::LimitSide limit;
    if (!program.connect(path, error) || !floor.open(path, error) || !limit.open(path, error))
        return false;
    return bench::printFigures(bench::registerFigures(QString(), program, floor, limit, size), size,
                               runsFor(size), print, error);
}

int measureSize(int size, const std::optional<pelx::ServerAddress>& server) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"pelx.db"_s);
    QString error;
    QElapsedTimer written;
    written.start();
    if (!dir.isValid() || !bench::makeRegister(path, size, error))
        return failed(u"writing the register"_s, error);
    print(u"# register of %1 assets written in %2 s"_s.arg(size).arg(
        double(written.elapsed()) / 1000, 0, 'f', 1));
    if (!timeFigures(path, size, error)) return failed(u"timing"_s, error);
    if (!bench::printExportFigures(path, size, runsFor(size), print, error))
        return failed(u"export"_s, error);
    if (!bench::printSortFilterFigures(path, size, runsFor(size), print, error))
        return failed(u"sort and filter"_s, error);
    if (!bench::printImportFigures(path, size, runsFor(size), print, error))
        return failed(u"import"_s, error);
    if (!bench::printMemoryFigures(path, size, print, error)) return failed(u"memory"_s, error);
    if (!bench::printAccessibilityFigures(path, size, runsFor(size), print, error))
        return failed(u"accessibility"_s, error);
    if (server && !bench::printServerFigures(*server, size, runsFor(size), print, error))
        return failed(u"server"_s, error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    runWithTunables(argv);
    // As the program does before it connects, for every side: the driver and the
    // C API use the one SQLite library.
    pelx::switchOffSqliteMemoryStatistics();
    if (argc > 1 && qstrcmp(argv[1], "--accessibility") == 0)
        return bench::accessibilityChild(argc, argv);
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == u"--memory"_s) return bench::memoryChild(arguments.mid(1));
    std::optional<pelx::ServerAddress> server;
    if (arguments.value(0) == u"--server"_s) {
        QString problem;
        server = pelx::parseServerAddress(arguments.value(1), problem);
        if (!server) return usage(problem);
        arguments = arguments.mid(2);
    }
    QList<int> sizes;
    for (const QString& argument : arguments) {
        bool ok = false;
        sizes << argument.toInt(&ok);
        if (!ok || sizes.last() < 1) return usage(QString());
    }
    if (sizes.isEmpty()) sizes = {10000, 100000, 1000000};
    if (QString error; server && !bench::reachServer(*server, error))
        return failed(u"server"_s, error);
    print(u"# GLIBC_TUNABLES=%1"_s.arg(QString::fromLatin1(kTunables)));
    print(u"# figure size program_ms floor_ms limit_ms program/limit program/floor"_s);
    for (int size : sizes)
        if (const int result = measureSize(size, server)) return result;
    QString error;
    if (!bench::printStartupFigures(print, error)) return failed(u"start-up"_s, error);
    return 0;
}
