#pragma once

#include "dataview/core/output_table.h"

#include <QObject>
#include <QString>

#include <vector>

namespace pelx {

class DataStore;

// Which rows of a store a grid shows, and in which order: a sort on one column
// and a filter on a text, kept as a list of the store's row numbers over the
// rows as retrieved. The store's rows, their numbers and what a save writes stay
// as they are. Text sorts in Chinese collation order (by pinyin), numbers by
// value, dates by date, empty cells last in either direction; equal cells keep
// their order. A grouped view sorts its rows within each group; a sort on the
// group's column orders the groups. A row inserted while sorted or filtered is shown at the end, so
// that it does not move while it is typed into; a retrieval keeps the sort and
// the filter and applies them to the new rows.
class ShownRows : public QObject {
    Q_OBJECT
public:
    explicit ShownRows(const DataStore& store, QObject* parent = nullptr);

    qsizetype count() const;
    // The store's row (from 1) shown at `shown` (from 0).
    int storeRow(qsizetype shown) const;
    // Where the store's row is shown (from 0), -1 when the filter hides it.
    qsizetype shownAt(int storeRow) const;
    RowOrder order() const;

    // Sorts on the store's column (from 1); 0 shows the rows as retrieved.
    void sortBy(int column, bool ascending);
    int sortColumn() const { return sortColumn_; }
    bool ascending() const { return ascending_; }

    // Shows only the rows whose displayed text of the column (from 1; 0: of any
    // visible column) contains `text`; an empty text shows every row.
    void filterBy(const QString& text, int column);
    bool filtered() const { return !filterText_.isEmpty(); }

signals:
    void reset();                 // the rows shown changed all at once
    void reordered();             // after reset, when a sort or a filter changed them
    void rowInserted(int shown);  // after the store's row was shown there
    void rowRemoved(int shown);   // after the row shown there was removed

private:
    void apply();
    // `text` is the buffer that the cells' texts are read into, row after row.
    bool passes(int row, QString& text) const;
    void sortRows();
    void indexPositions();
    void storeInserted(int row);
    void storeRemoved(int row);

    const DataStore& store_;
    bool identity_ = true;      // every row, as retrieved: rows_ is not used
    std::vector<int> rows_;     // the store's rows in the shown order
    std::vector<int> shownAt_;  // by store row - 1: its place in rows_, -1 hidden
    int sortColumn_ = 0;
    bool ascending_ = true;
    QString filterText_;
    Qt::CaseSensitivity filterCase_ = Qt::CaseInsensitive;
    int filterColumn_ = 0;
};

}  // namespace pelx
