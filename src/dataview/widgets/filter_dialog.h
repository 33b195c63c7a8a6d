#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pelx {

class DataStore;

// What a grid is filtered on: a text and the store's column (from 1) whose
// displayed cells are to contain it, 0 for any visible column.
struct FilterRequest {
    QString text;
    int column = 0;
};

// "筛选": a text field and a choice of the column, "任意列" first, each with its
// label for a screen reader; 确定 takes them once a text is typed, Esc or 取消
// leaves the grid as it is.
class FilterDialog : public QDialog {
    Q_OBJECT
public:
    FilterDialog(const DataStore& store, QWidget* parent);

    FilterRequest request() const;

private:
    QLineEdit* text_;
    QComboBox* column_;
    QPushButton* ok_;
};

// Asks for the filter, on any column unless another is chosen; nullopt when
// cancelled.
std::optional<FilterRequest> askFilter(const DataStore& store, QWidget* parent);

}  // namespace pelx
