#pragma once

#include <QObject>

class QLabel;
class QMenu;

namespace pelx {

class DataViewControl;
struct FilterRequest;

// The sort and filter entries of a grid's context menu: "升序排列" and "降序排列"
// sort on the current column (what a click on its label does, for the keyboard),
// "筛选..." asks for a text and a column, "取消筛选" shows every row again. While
// a filter is active a line above the grid says how many rows it shows
// ("已筛选：显示 N / M 行"). In a grouped report, which has no current column,
// "升序排列" and "降序排列" list its columns. Only what is shown changes; the
// rows keep their numbers as retrieved.
class ViewSortFilter : public QObject {
    Q_OBJECT
public:
    // Made as a child of the control, which is to be a grid or a grouped report.
    explicit ViewSortFilter(DataViewControl& control);

    void sortOnCurrentColumn(bool ascending);
    void askFilter();
    void filter(const FilterRequest& request);
    void clearFilter();

private:
    void addEntries(QMenu& menu);
    void addCurrentColumnEntries(QMenu& menu);
    void addColumnChoices(QMenu& menu);
    void showState();

    DataViewControl& control_;
    QLabel* state_;
};

}  // namespace pelx
