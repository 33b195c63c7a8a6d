#include "dataview/core/output_table.h"

#include "dataview/core/data_store.h"
#include "dataview/core/display_format.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The spreadsheet's format for a number the view shows in `format`: the view's
// own where it has one, otherwise as the general text shows it (two places for
// money, none for a count, as computed for a computed figure).
QString numberFormat(const QString& format, ValueType type, bool computed) {
    if (format == u"0.00"_s || format == u"0%"_s) return format;
    if (computed) return u"General"_s;
    return type == ValueType::Long ? u"0"_s : u"0.00"_s;
}

int overlap(std::pair<int, int> span, int x, int right) {
    return qMin(span.second, right) - qMax(span.first, x);
}

}  // namespace

RowOrder retrievedOrder(const DataStore& store) {
    return {store.rowCount(), [](qsizetype shown) { return int(shown) + 1; }};
}

OutputTable::OutputTable(const DataStore& store, const ReportData& report, RowOrder order,
                         const QHash<QString, int>& widths)
    : store_(store), report_(report), order_(std::move(order)), placed_(store.definition()) {
    grouped_ = store.definition().layout == Layout::Grouped;
    if (grouped_) {
        for (auto width = widths.cbegin(); width != widths.cend(); ++width)
            placed_.setWidth(width.key(), width.value());
        groupedColumns();
        lines_ = report.lines();
    } else {
        gridColumns(widths);
        summary_ = store.definition().bands.summary.height > 0;
    }
}

// The visible columns, as the grid shows them.
void OutputTable::gridColumns(const QHash<QString, int>& widths) {
    const QList<ColumnDef>& defs = store_.definition().columns;
    for (int c = 0; c < defs.size(); ++c) {
        if (!defs.at(c).visible) continue;
        const int width = widths.value(defs.at(c).name, defs.at(c).width);
        columns_.append({defs.at(c).label, width, defs.at(c).alignment});
        storeColumns_ << c + 1;
    }
}

// The columns that have a label in the page header (named after the column,
// "原值_t"), from left to right.
void OutputTable::groupedColumns() {
    QList<std::pair<const BandItem*, int>> labelled;
    for (const BandItem& item : store_.definition().bands.header.items) {
        if (item.kind != BandItemKind::Text || !item.name.endsWith(u"_t"_s)) continue;
        const int column = store_.columnNumber(item.name.chopped(2));
        if (column > 0) labelled.append({&item, column});
    }
    std::stable_sort(labelled.begin(), labelled.end(), [](const auto& a, const auto& b) {
        return a.first->rect.x < b.first->rect.x;
    });
    for (const auto& [label, column] : labelled) {
        const ColumnDef& def = store_.definition().columns.at(column - 1);
        const UnitRect at = placed_.place(*label);
        columns_.append({label->text, at.width, def.alignment});
        storeColumns_ << column;
        spans_.append({at.x, at.x + at.width});
    }
}

qsizetype OutputTable::lineCount() const {
    if (grouped_) return lines_.size();
    return order_.count + (summary_ ? 1 : 0);
}

OutputLine OutputTable::line(qsizetype index) const {
    if (grouped_) return groupedLine(lines_.at(index));
    if (index < order_.count) return gridRow(order_.storeRow(index));
    return gridSummary();
}

OutputLine OutputTable::emptyLine() const {
    OutputLine line;
    line.cells.resize(columns_.size());
    return line;
}

OutputLine OutputTable::gridRow(int row) const {
    OutputLine line;
    line.cells.reserve(columns_.size());
    for (int column : storeColumns_)
        line.cells << columnCell(row, column, store_.definition().columns.at(column - 1).format);
    return line;
}

// The items of the totals line, each under the column it names.
OutputLine OutputTable::gridSummary() const {
    OutputLine line = emptyLine();
    const ReportLine summary{BandKind::Summary, 0, -1};
    for (const BandItem& item : store_.definition().bands.summary.items) {
        const qsizetype at = storeColumns_.indexOf(store_.columnNumber(item.column));
        if (at < 0) continue;
        OutputCell& cell = line.cells[at];
        cell.text = report_.itemText(item, summary);
        if (item.kind == BandItemKind::Sum) {
            cell.value = report_.sum(item.column);
            cell.format = numberFormat(item.format, ValueType::Decimal, true);
        } else {
            cell.value = cell.text;
        }
    }
    return line;
}

OutputLine OutputTable::groupedLine(const ReportLine& reportLine) const {
    OutputLine line = emptyLine();
    const Band& band = bandOf(store_.definition().bands, reportLine.band);
    for (const BandItem& item : band.items) {
        if (item.kind == BandItemKind::Bar) continue;
        const int at = columnUnder(item);
        if (at < 0) continue;
        OutputCell& cell = line.cells[at];
        line.bold = line.bold || item.bold;
        if (item.kind == BandItemKind::Column) {
            const int row = reportLine.row > 0 ? reportLine.row
                                               : report_.groups().value(reportLine.group).firstRow;
            cell = columnCell(row, store_.columnNumber(item.column), item.format);
            continue;
        }
        cell.text = report_.itemText(item, reportLine);
        if (item.kind == BandItemKind::Sum) {
            const int group = reportLine.band == BandKind::GroupTrailer ? reportLine.group : -1;
            cell.value = report_.sum(item.column, group);
            cell.format = numberFormat(item.format, ValueType::Decimal, true);
        } else {
            cell.value = cell.text;
        }
    }
    return line;
}

// The column an item of a band stands under: the column it shows when that one
// has a label, else the one whose label it overlaps most; -1 for none.
int OutputTable::columnUnder(const BandItem& item) const {
    if (!item.column.isEmpty()) {
        const qsizetype at = storeColumns_.indexOf(store_.columnNumber(item.column));
        if (at >= 0) return int(at);
    }
    int best = -1;
    int most = 0;
    const UnitRect at = placed_.place(item);
    for (int i = 0; i < spans_.size(); ++i) {
        const int shared = overlap(spans_.at(i), at.x, at.x + at.width);
        if (shared > most) {
            most = shared;
            best = i;
        }
    }
    return best;
}

// A stored or computed value: the text as shown and the value as held. A
// drop-down or a password shows another text than its value: that text is the cell.
OutputCell OutputTable::columnCell(int row, int column, const QString& format) const {
    OutputCell cell;
    if (row < 1 || column < 1) return cell;
    const ColumnDef& def = store_.definition().columns.at(column - 1);
    const QVariant value = store_.item(row, column);
    if (def.edit != EditStyle::Edit) {
        cell.text = store_.displayText(row, column);
        if (!cell.text.isEmpty()) cell.value = cell.text;
        return cell;
    }
    cell.text = formatValue(def.type, value, format);
    if (!value.isValid()) return cell;
    if (value.typeId() == QMetaType::Double) {
        cell.value = value;
        cell.format = numberFormat(format, def.type, true);
        return cell;
    }
    switch (def.type) {
        case ValueType::Char:
            cell.value = value.toString();
            break;
        case ValueType::Long:
            cell.value = double(value.toInt());
            cell.format = numberFormat(format, def.type, false);
            break;
        case ValueType::Decimal:
            cell.value = value.value<Decimal>().toDouble();
            cell.format = numberFormat(format, def.type, false);
            break;
        case ValueType::Date:
            cell.value = value.toDate();
            cell.format = u"yyyy-mm-dd"_s;
            break;
    }
    return cell;
}

}  // namespace pelx
