/*
 * Turns the rows of a store into report lines and the text shown on them. One pass over the rows
 * finds the groups, adds the sums and notes each row's group; the result is cached until a signal
 * from the store or the followed ShownRows drops it. Groups follow the store's own row order,
 * while sorting and filtering decide which rows appear, in what order, and which are added. Line
 * building uses the row-to-group index to put shown rows back under their groups, and item text
 * reads the cached sums by group index.
 */
#include "dataview/core/report_data.h"

#include "dataview/core/data_store.h"
#include "dataview/core/display_format.h"
#include "dataview/core/shown_rows.h"
#include "text/runtime_functions.h"

#include <QStringList>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The columns that the sum items of a band add up.
void addSummed(const Band& band, QStringList& columns) {
    for (const BandItem& item : band.items)
        if (item.kind == BandItemKind::Sum && !columns.contains(item.column))
            columns << item.column;
}

// Yields a number for Double, Decimal and Int values. An invalid value or any other type gives
// nullopt, which the summing pass skips.
std::optional<double> numberOf(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    if (value.typeId() == QMetaType::Double) return value.toDouble();
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().toDouble();
    if (value.typeId() == QMetaType::Int) return double(value.toInt());
    return std::nullopt;
}

}  // namespace

const Band& bandOf(const ReportBands& bands, BandKind kind) {
    switch (kind) {
        case BandKind::Header:
            return bands.header;
        case BandKind::GroupHeader:
            return bands.groupHeader;
        case BandKind::Detail:
            return bands.detail;
        case BandKind::GroupTrailer:
            return bands.groupTrailer;
        case BandKind::Summary:
            return bands.summary;
        case BandKind::Footer:
            break;
    }
    return bands.footer;
}

ReportData::ReportData(const DataStore& store, QObject* parent) : QObject(parent), store_(store) {
    connect(&store, &DataStore::reset, this, &ReportData::rowsChanged);
    connect(&store, &DataStore::rowInserted, this, &ReportData::rowsChanged);
    connect(&store, &DataStore::rowRemoved, this, &ReportData::rowsChanged);
    connect(&store, &DataStore::itemSet, this, &ReportData::rowsChanged);
}

void ReportData::followShownRows(const ShownRows& shown) {
    // Only the address is kept, so `shown` must outlive its use here. The cached sums may have
    // counted rows that it hides, hence the rowsChanged() below.
    shown_ = &shown;
    connect(&shown, &ShownRows::reset, this, &ReportData::rowsChanged);
    rowsChanged();
}

bool ReportData::hidden(int row) const {
    // While no filter is on, this answers false without looking the row up.
    return shown_ && shown_->filtered() && shown_->shownAt(row) < 0;
}

const ReportBands& ReportData::bands() const {
    return store_.definition().bands;
}

void ReportData::rowsChanged() {
    // The cache goes before the signal, so that a listener asking for lines or sums at once gets
    // them from the new rows. References handed out by groups() end here too.
    sums_.reset();
    emit changed();
}

const QList<ReportGroup>& ReportData::groups() const {
    return sums().groups;
}

// One pass over the rows: the group breaks and every sum of every group, added
// by the summed column's position and named once at the end.
const ReportData::Sums& ReportData::sums() const {
    if (sums_) return *sums_;
    QStringList summed;
    addSummed(bands().groupTrailer, summed);
    addSummed(bands().summary, summed);
    QList<int> columns;
    // Keeps the order of `summed`, so that position i means the same column in `columns`, `items`,
    // `all` and `inGroup`.
    for (const QString& name : summed) columns << store_.columnNumber(name);
    const int group = store_.columnNumber(store_.definition().groupColumn);
    const auto named = [&summed](const std::vector<double>& totals) {
        QHash<QString, double> byName;
        for (qsizetype i = 0; i < summed.size(); ++i)
            byName.insert(summed.at(i), totals[size_t(i)]);
        return byName;
    };
    Sums s;
    std::vector<double> all(size_t(summed.size()), 0.0);
    std::vector<double> inGroup(all.size(), 0.0);
    for (int row = 1; row <= store_.rowCount(); ++row) {
        // The isEmpty() test comes first, so row 1 is not compared with a row 0. Group values A,
        // A, B give the groups {1,2} and {3,3} and groupOf 0, 0, 1. Without a group column just
        // row 1 breaks, and all rows form one group.
        const bool breaks = s.groups.isEmpty() ||
                            (group > 0 && store_.item(row, group) != store_.item(row - 1, group));
        if (breaks) {
            // The totals of the finished group are stored before the next group opens, which keeps
            // perGroup at the same indexes as groups. The last group has no break after it and is
            // stored after the loop.
            if (!s.groups.isEmpty()) s.perGroup.append(named(inGroup));
            s.groups.append({row, row});
            std::fill(inGroup.begin(), inGroup.end(), 0.0);
        }
        s.groups.last().lastRow = row;
        s.groupOf.push_back(int(s.groups.size()) - 1);
        // Skipped only after the row is assigned to its group: hidden rows still count for the
        // group's bounds and for groupOf, which has to have an entry for every store row.
        if (hidden(row)) continue;
        const QVariantList items = store_.items(row, columns);
        for (size_t i = 0; i < all.size(); ++i) {
            const std::optional<double> value = numberOf(items.at(qsizetype(i)));
            if (!value) continue;
            all[i] += *value;
            inGroup[i] += *value;
        }
    }
    if (!s.groups.isEmpty()) s.perGroup.append(named(inGroup));
    s.all = named(all);
    sums_ = std::move(s);
    return *sums_;
}

// The detail rows of each group, as `shown_` orders and filters them where it
// does; a group with no row shown has no lines.
QList<QList<int>> ReportData::groupRows() const {
    const Sums& s = sums();
    QList<QList<int>> rows(s.groups.size());
    // With neither a sort nor a filter the store order holds, and the group bounds alone give the
    // rows.
    if (!shown_ || (shown_->sortColumn() == 0 && !shown_->filtered())) {
        for (int g = 0; g < s.groups.size(); ++g)
            for (int row = s.groups.at(g).firstRow; row <= s.groups.at(g).lastRow; ++row)
                rows[g] << row;
        return rows;
    }
    for (qsizetype i = 0; i < shown_->count(); ++i) {
        const int row = shown_->storeRow(i);
        // Store rows count from 1 and groupOf from 0. Appending in shown order keeps the sort
        // within each group.
        rows[s.groupOf.at(size_t(row - 1))] << row;
    }
    return rows;
}

QList<ReportLine> ReportData::lines() const {
    QList<ReportLine> lines;
    const QList<QList<int>> rows = groupRows();
    // Sorted on the group's column, the groups come in the order of their rows.
    QList<int> order;
    // The test for a sort column above 0 keeps an unsorted view from matching a group column that
    // was not found. When sorted on another column, the groups keep their store order and only the
    // rows inside them are reordered.
    if (shown_ && shown_->sortColumn() > 0 &&
        shown_->sortColumn() == store_.columnNumber(store_.definition().groupColumn)) {
        for (qsizetype i = 0; i < shown_->count(); ++i) {
            const int g = sums().groupOf.at(size_t(shown_->storeRow(i) - 1));
            // Consecutive shown rows of one group add it once: rows of the groups 2, 2, 0 give the
            // order 2, 0.
            if (order.isEmpty() || order.last() != g) order << g;
        }
    } else {
        for (int g = 0; g < rows.size(); ++g) order << g;
    }
    const bool grouped = !store_.definition().groupColumn.isEmpty();
    for (int g : std::as_const(order)) {
        // A group whose rows are all filtered out gets neither header nor trailer.
        if (rows.at(g).isEmpty()) continue;
        if (grouped && bands().groupHeader.height > 0) lines.append({BandKind::GroupHeader, 0, g});
        for (int row : rows.at(g)) lines.append({BandKind::Detail, row, g});
        if (grouped && bands().groupTrailer.height > 0)
            lines.append({BandKind::GroupTrailer, 0, g});
    }
    if (bands().summary.height > 0) lines.append({BandKind::Summary, 0, -1});
    return lines;
}

double ReportData::sum(const QString& column, int group) const {
    const Sums& s = sums();
    // A column that no sum item in the group trailer or summary names was not added up, and reads
    // as 0.0 here.
    if (group < 0) return s.all.value(column);
    return group < s.perGroup.size() ? s.perGroup.at(group).value(column) : 0.0;
}

QString ReportData::itemText(const BandItem& item, const ReportLine& line, int page,
                             int pageCount) const {
    switch (item.kind) {
        case BandItemKind::Text:
            if ((line.band == BandKind::Summary || line.band == BandKind::GroupTrailer) && shown_ &&
                shown_->filtered())
                return u"筛选"_s + item.text;
            return item.text;
        case BandItemKind::Column: {
            // Group headers and trailers carry row 0 and take the value from their group's first
            // row. The summary has group -1, for which value() gives a default group with firstRow
            // 0, so the check below returns an empty text.
            const int row = line.row > 0 ? line.row : groups().value(line.group).firstRow;
            const int column = store_.columnNumber(item.column);
            if (row < 1 || column < 1) return QString();
            const ValueType type = store_.definition().columns.at(column - 1).type;
            return formatValue(type, store_.item(row, column), item.format);
        }
        case BandItemKind::Sum: {
            // A sum shows its group's total only in a group trailer; in any other band, a group
            // header included, it shows the total over all groups.
            const int group = line.band == BandKind::GroupTrailer ? line.group : -1;
            return formatValue(ValueType::Decimal, sum(item.column, group), item.format);
        }
        case BandItemKind::Today:
            return formatValue(ValueType::Date, today(), item.format);
        case BandItemKind::PageLine:
            return u"Page %1 of %2"_s.arg(page).arg(pageCount);
        case BandItemKind::Bar:
            break;
    }
    return QString();
}

}  // namespace pelx
