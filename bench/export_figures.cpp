/*
 * Times one set of retrieved statistics being written to XLSX in two ways, through the program's
 * exporter and by direct library calls. printExportFigures connects, retrieves once and hands both
 * ways to timeSides as callbacks. They share the store and one path in a temporary directory, so
 * each run overwrites the file of the one before. Times come back in the callbacks' order,
 * exporter first.
 */
#include "export_figures.h"

#include "dataview/core/data_store.h"
#include "dataview/core/export_file.h"
#include "dataview/core/output_table.h"
#include "dataview/core/report_data.h"
#include "figures.h"
#include "measure.h"
#include "model/view_catalog.h"
#include "program_side.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

// Each value of the store as the sheet holds it: numbers, dates and texts, a
// format for each kind, as plainly as the library allows.
bool writeDirectly(const pelx::DataStore& store, const QString& file) {
    lxw_workbook_options options{};
    // The library then keeps only the current row in memory, so cells have to be written row by
    // row from the top, as the loops below do.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(file.toLocal8Bit().constData(), &options);
    if (!book) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, "stats");
    // Formats belong to the workbook, which frees them when it is closed.
    lxw_format* number = workbook_add_format(book);
    format_set_num_format(number, "0.00");
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd");
    const QList<pelx::ColumnDef>& columns = store.definition().columns;
    for (int c = 0; c < columns.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), columns.at(c).label.toUtf8().constData(),
                               nullptr);
    for (int row = 1; row <= store.rowCount(); ++row) {
        for (int c = 1; c <= columns.size(); ++c) {
            // The store counts from 1 and the sheet from 0. The labels fill sheet row 0, so row
            // numbers agree and only the column is shifted: item(1, 1) lands in row 1, column 0.
            const QVariant value = store.item(row, c);
            // An empty value leaves its cell unwritten.
            if (!value.isValid()) continue;
            const auto at = lxw_col_t(c - 1);
            // Double and Decimal share the format with two decimals, integers get none, and
            // whatever matches no branch is written as text.
            if (value.typeId() == QMetaType::Double)
                worksheet_write_number(sheet, lxw_row_t(row), at, value.toDouble(), number);
            else if (value.metaType() == QMetaType::fromType<pelx::Decimal>())
                worksheet_write_number(sheet, lxw_row_t(row), at,
                                       value.value<pelx::Decimal>().toDouble(), number);
            else if (value.typeId() == QMetaType::Int)
                worksheet_write_number(sheet, lxw_row_t(row), at, value.toInt(), nullptr);
            else if (value.typeId() == QMetaType::QDate) {
                const QDate d = value.toDate();
                lxw_datetime when{d.year(), d.month(), d.day(), 0, 0, 0.0};
                worksheet_write_datetime(sheet, lxw_row_t(row), at, &when, date);
            } else {
                worksheet_write_string(sheet, lxw_row_t(row), at,
                                       value.toString().toUtf8().constData(), nullptr);
            }
        }
    }
    // Closing puts the file together and frees the book, so it belongs to the timed work; its
    // result decides success.
    return workbook_close(book) == LXW_NO_ERROR;
}

}  // namespace

bool printExportFigures(const QString& path, int size, int runs,
                        const std::function<void(const QString&)>& print, QString& error) {
    ProgramSide program;
    if (!program.connect(path, error)) return false;
    // Both callbacks hold this store by reference, so it has to outlive timeSides.
    pelx::DataStore statistics(*pelx::findView(u"dw_pelxtj"_s), pelx::viewLookup());
    if (!program.retrieve(statistics, {reportDate()}, error)) return false;
    // Deletes the directory and the exported file when the function returns.
    QTemporaryDir dir;
    const QString file = dir.filePath(u"stats.xlsx"_s);
    const QList<Work> sides = {
        [&](QString& e) -> std::optional<double> {
            // Started before the report data and the output table are built, so their cost counts
            // as part of the exporter's time.
            QElapsedTimer timer;
            timer.start();
            const pelx::ReportData report(statistics);
            const pelx::OutputTable table(statistics, report, pelx::retrievedOrder(statistics));
            if (pelx::Result written =
                    pelx::exportTable(table, u"固定资产统计"_s, pelx::ExportFormat::Xlsx, file);
                !written) {
                e = written.error();
                return std::nullopt;
            }
            return msSince(timer);
        },
        [&](QString& e) -> std::optional<double> {
            QElapsedTimer timer;
            timer.start();
            if (!writeDirectly(statistics, file)) {
                e = u"libxlsxwriter failed"_s;
                return std::nullopt;
            }
            return msSince(timer);
        },
    };
    // With 30.0 ms for the exporter and 20.0 ms for the library the line shows 1.50; the divisor
    // is held at 0.001 or more to avoid dividing by zero.
    const std::optional<QList<double>> t = timeSides(sides, runs, error);
    if (!t) {
        error = u"export: "_s + error;
        return false;
    }
    // The library writing directly is this figure's limit; it has no floor.
    print(u"export-xlsx %1 %2 - %3 %4 -"_s.arg(size)
              .arg(t->at(0), 0, 'f', 1)
              .arg(t->at(1), 0, 'f', 1)
              .arg(t->at(0) / qMax(t->at(1), 0.001), 0, 'f', 2));
    return true;
}

}  // namespace bench
