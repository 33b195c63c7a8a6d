#pragma once

#include <QList>

namespace pelx {

class DataStore;

// The columns (counting from 1) that the operator can type into, in tab order:
// ascending tab order, equal tab orders in definition order. Tab order 0, hidden
// and protected columns are left out.
QList<int> tabColumns(const DataStore& store);

// The column after (forward) or before `column` in `order`, with `wrapped` set
// when the step passes the end or the start. An empty order gives 0.
struct TabStep {
    int column = 0;
    bool wrapped = false;
};
TabStep tabStep(const QList<int>& order, int column, bool forward);

}  // namespace pelx
