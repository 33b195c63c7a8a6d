// Reads a register of 100,000 rows x 15 columns whole, once through the
// transaction object (ODBC, bound column arrays) and once through the SQLite C
// API, and prints both times, their ratio and the peak memory of each read.

#include "bench_table.h"
#include "db/transaction.h"
#include "peak_memory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 100000;

void print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
}

bool readWithTransaction(const QString& path, QList<pelx::Row>& rows, QString& error) {
    pelx::Transaction sqlca;
    sqlca.dbms = u"ODBC"_s;
    sqlca.autoCommit = qEnvironmentVariableIsSet("AC");
    sqlca.dbParm = u"ConnectString='Driver=%1;Database=%2;NoCreat=1;%3'"_s.arg(
        QStringLiteral(PELX_SQLITE_ODBC_DRIVER), path, qEnvironmentVariable("EXTRA"));
    if (sqlca.connect() == 0) sqlca.select(bench::selectAll(), {}, bench::columnTypes(), rows);
    error = sqlca.sqlErrText();
    return sqlca.sqlCode() == 0;
}

// Times one whole read; -1 when it failed or did not read every row.
qint64 timeRead(const QString& name, bool (*read)(const QString&, QList<pelx::Row>&, QString&),
                const QString& path) {
    bench::resetPeakMemory();
    QList<pelx::Row> rows;
    QString error;
    QElapsedTimer timer;
    timer.start();
    const bool ok = read(path, rows, error);
    const qint64 ms = timer.elapsed();
    if (!ok || rows.size() != kRows) {
        print(u"%1: failed after %2 rows: %3"_s.arg(name).arg(rows.size()).arg(error));
        return -1;
    }
    print(u"%1: %2 ms, peak memory %3"_s.arg(name, -26).arg(ms).arg(bench::peakMemory()));
    return qMax<qint64>(ms, 1);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bench.db"_s);
    QString error;
    if (!dir.isValid() || !bench::createTable(path, kRows, error)) {
        print(u"cannot build the benchmark database: "_s + error);
        return 1;
    }
    print(u"%1 rows x %2 columns, peak memory %3"_s.arg(kRows)
              .arg(bench::columnTypes().size())
              .arg(bench::peakMemory()));
    const qint64 odbc = timeRead(u"Transaction::select"_s, readWithTransaction, path);
    const qint64 sqlite = qEnvironmentVariableIsSet("ONLY")
                              ? 1
                              : timeRead(u"SQLite C API"_s, bench::readWithSqlite, path);
    if (odbc < 0 || sqlite < 0) return 1;
    print(
        u"ratio (transaction / SQLite C API): %1"_s.arg(double(odbc) / double(sqlite), 0, 'f', 2));
    return 0;
}
