/*
 * Turns the refused rows of an import plan into a CSV file by way of a temporary in-memory store.
 * refusedView() builds a view from the sheet's header, writeRefusedRows() fills a DataStore with
 * the original cells, and exportTable() writes the table made from that store. A failure at any
 * step is returned at once.
 */
#include "assetimport/refused_rows_file.h"

#include "dataview/core/data_store.h"
#include "dataview/core/export_file.h"
#include "dataview/core/output_table.h"
#include "dataview/core/report_data.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

ColumnDef textColumn(const QString& label, int index) {
    ColumnDef column;
    // Names come from the index, so headers with equal or empty texts still get distinct columns.
    column.name = u"c%1"_s.arg(index);
    column.label = label;
    column.tabOrder = 0;
    return column;
}

// A grid of the file's columns, the line and the reason, all of them text.
ViewDef refusedView(const SheetRow& header) {
    ViewDef view;
    view.name = u"refused"_s;
    int index = 0;
    for (const Cell& cell : header.cells) view.columns << textColumn(cell.text, index++);
    view.columns << textColumn(u"行号"_s, index);
    view.columns << textColumn(u"拒绝原因"_s, index + 1);
    return view;
}

}  // namespace

Result writeRefusedRows(const Sheet& sheet, const ImportPlan& plan, const QString& path) {
    if (sheet.rows.isEmpty()) return Failure{u"没有拒绝的行"_s};
    const SheetRow& header = sheet.rows.first();
    DataStore store(refusedView(header));
    const int width = int(header.cells.size());
    for (const RefusedRow& refused : plan.refused) {
        const Expected<int> row = store.insertRow(0);
        if (!row) return row.result();
        const QList<Cell>& cells = sheet.rows.at(refused.sheetRow).cells;
        for (int c = 0; c < width && c < cells.size(); ++c)
            if (cells.at(c).kind != CellKind::Empty)
                if (Result set = store.setItem(*row, c + 1, cells.at(c).text); !set) return set;
        if (Result set = store.setItem(*row, width + 1, QString::number(refused.line)); !set)
            return set;
        if (Result set = store.setItem(*row, width + 2, refused.reason); !set) return set;
    }
    const ReportData report(store);
    const OutputTable table(store, report, retrievedOrder(store));
    return exportTable(table, u"拒绝导入的行"_s, ExportFormat::Csv, path);
}

}  // namespace pelx
