#pragma once

#include "dataview/core/view_definition.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace pelx {

class DataStore;
class ShownRows;

enum class BandKind { Header, GroupHeader, Detail, GroupTrailer, Summary, Footer };

const Band& bandOf(const ReportBands& bands, BandKind kind);

// One line of a report between its page header and footer. Rows count from 1;
// `group` is the index of the group a group line or detail row belongs to.
struct ReportLine {
    BandKind band = BandKind::Detail;
    int row = 0;
    int group = -1;
};

struct ReportGroup {
    int firstRow = 0;
    int lastRow = 0;
};

// The bands, groups and sums of a view over the rows of its store: the groups
// (consecutive rows with the same value of the group column; all rows are one
// group when the view has none), the report's lines in order, and the text each
// band item shows. The groups and every sum are worked out in one pass when first
// asked for after the rows changed, never per line drawn.
class ReportData : public QObject {
    Q_OBJECT
public:
    explicit ReportData(const DataStore& store, QObject* parent = nullptr);

    const DataStore& store() const { return store_; }
    // From now on the lines follow the order `shown` gives the rows, each group's
    // rows staying under its header, and the sums add only the rows it shows;
    // while it filters the labels of the subtotals and totals say so ("筛选合计：",
    // "筛选小计", short enough for the column the label stands in).
    void followShownRows(const ShownRows& shown);
    const ReportBands& bands() const;
    const QList<ReportGroup>& groups() const;
    // Group headers, detail rows and group trailers of every group, then the
    // summary; only the bands the view has. No line at all without rows.
    QList<ReportLine> lines() const;
    // What the item shows on the line; `page` and `pageCount` count from 1.
    QString itemText(const BandItem& item, const ReportLine& line, int page = 1,
                     int pageCount = 1) const;
    // The sum of the column's cells that have a value, over a group (-1: all rows).
    double sum(const QString& column, int group = -1) const;

signals:
    void changed();  // the rows, and so the groups, lines or sums, changed

private:
    struct Sums {
        QList<ReportGroup> groups;
        QHash<QString, double> all;
        QList<QHash<QString, double>> perGroup;
        std::vector<int> groupOf;  // by row - 1
    };
    QList<QList<int>> groupRows() const;
    const Sums& sums() const;
    void rowsChanged();

    bool hidden(int row) const;

    const DataStore& store_;
    const ShownRows* shown_ = nullptr;
    mutable std::optional<Sums> sums_;
};

}  // namespace pelx
