#pragma once

#include <QWidget>

class QPushButton;

namespace pelx {

class DataViewControl;
struct Globals;

// w_zjfp: the depreciation expense allocation table, retrieved once when the
// window opens (again on activation after a retrieval that failed); "退出"
// closes it.
class AllocationWindow : public QWidget {
    Q_OBJECT
public:
    explicit AllocationWindow(Globals& globals, QWidget* parent = nullptr);

    DataViewControl* report() const { return dw_1; }

private:
    QPushButton* cb_1 = nullptr;
    DataViewControl* dw_1 = nullptr;
};

}  // namespace pelx
