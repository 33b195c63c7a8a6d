#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace pelx {

class DataViewControl;
class DateMaskEdit;
class ViewOutput;
class WindowRetrieval;
struct Globals;

// w_pelxqd and w_pelxtj: every asset with its depreciation for the month of the
// date in em_1, in the view the instance names. The rows are retrieved whenever
// the sheet becomes active and whenever "统计" is clicked, never on typing.
// Read-only: the window never saves.
class AssetReportWindow : public QWidget {
    Q_OBJECT
public:
    AssetReportWindow(Globals& globals, const QString& view, QWidget* parent = nullptr);

    DataViewControl* report() const { return dw_1; }
    DateMaskEdit* dateField() const { return em_1; }
    ViewOutput* output() const { return output_; }
    // The same retrieval as on activation: with the date in em_1, in the
    // background (see WindowRetrieval).
    void retrieve();

protected:
    bool event(QEvent* event) override;

private:
    void createControls(const QString& view);
    void followSheet();

    Globals& globals_;
    QLabel* st_1 = nullptr;
    QPushButton* cb_2 = nullptr;
    QPushButton* cb_1 = nullptr;
    DateMaskEdit* em_1 = nullptr;
    DataViewControl* dw_1 = nullptr;
    WindowRetrieval* retrieval_ = nullptr;
    ViewOutput* output_ = nullptr;
};

}  // namespace pelx
