#pragma once

#include "dataview/core/report_columns.h"
#include "dataview/core/report_data.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace pelx {

class DataStore;

// The rows a grid shows, in the order it shows them: `count` rows, the i-th
// (from 0) being the store's row storeRow(i) (from 1). A sort or a filter of the
// grid is such an order over the rows as retrieved.
struct RowOrder {
    qsizetype count = 0;
    std::function<int(qsizetype shown)> storeRow;
};

// Every row as retrieved, in the store's order.
RowOrder retrievedOrder(const DataStore& store);

// A column of a view as a file shows it: its label, its width in window units
// and how its values are written.
struct OutputColumn {
    QString label;
    int width = 0;
    Alignment alignment = Alignment::Left;
};

// One cell: the text the view shows and the value behind it, a double (the
// unrounded figure), a QDate or a QString; invalid where the cell is empty.
// `format` is the spreadsheet's number format of a number or date ("0.00",
// "0%", "0", "General", "yyyy-mm-dd").
struct OutputCell {
    QString text;
    QVariant value;
    QString format;
};

struct OutputLine {
    QList<OutputCell> cells;  // one per column
    bool bold = false;
};

// What a view shows, as a table to write to a file: the columns and then its
// lines as on screen. A grid gives its rows in their shown order and its totals
// line; a grouped report its group headers, rows, subtotals and grand totals,
// each item under the column whose label it stands under. The columns are as
// wide as `widths` (window units by column name) says where it names them, as
// the person dragged them in the window. It reads the store and the report's
// sums when a line is asked for and copies no row.
class OutputTable {
public:
    OutputTable(const DataStore& store, const ReportData& report, RowOrder order,
                const QHash<QString, int>& widths = {});

    const QList<OutputColumn>& columns() const { return columns_; }
    // A grouped report's columns at their widths.
    const ReportColumns& reportColumns() const { return placed_; }
    qsizetype lineCount() const;
    OutputLine line(qsizetype index) const;

private:
    void gridColumns(const QHash<QString, int>& widths);
    void groupedColumns();
    OutputLine gridRow(int row) const;
    OutputLine gridSummary() const;
    OutputLine groupedLine(const ReportLine& line) const;
    OutputLine emptyLine() const;
    int columnUnder(const BandItem& item) const;
    OutputCell columnCell(int row, int column, const QString& format) const;

    const DataStore& store_;
    const ReportData& report_;
    RowOrder order_;
    ReportColumns placed_;  // grouped: where the report's items stand
    bool grouped_ = false;
    QList<OutputColumn> columns_;
    QList<int> storeColumns_;           // the store's column of each output column
    QList<std::pair<int, int>> spans_;  // x and right edge of each column's label, in units
    QList<ReportLine> lines_;           // grouped: the report's lines
    bool summary_ = false;              // grid: a totals line after the rows
};

}  // namespace pelx
