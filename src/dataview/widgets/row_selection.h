#pragma once

#include <QSet>

namespace pelx {

// The rows highlighted through selectrow, apart from the current row. Numbers
// follow the rows when rows are inserted or removed before them. Rows count from 1.
class RowSelection {
public:
    void set(int row, bool selected);
    void setAll(int rowCount, bool selected);
    bool contains(int row) const { return rows_.contains(row); }
    bool isEmpty() const { return rows_.isEmpty(); }

    void rowInserted(int row);
    void rowRemoved(int row);

private:
    QSet<int> rows_;
};

}  // namespace pelx
