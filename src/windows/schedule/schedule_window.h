#pragma once

#include "model/schedule_rows.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QShortcut;

namespace pelx {

class BackgroundRetrieval;
class DataStore;
class DataViewControl;
class RetrievalProgress;
class ScheduleRun;
class ViewOutput;
struct Globals;

// w_zjmx, 折旧明细表: the depreciation of the assets chosen (all, a category, a
// department or one) month by month over a period of months, by the figures the
// statistics show for a date in each month. dw_1 shows one row per asset and
// month (dw_zjmx) or, with the switch cbx_1, one row per asset with the months
// across (dw_zjmxb); it is made anew for each schedule, inside the data area,
// whose layout can take a neighbour beside it. "计算" reads the assets afresh and
// makes the schedule in the background, which Escape stops; the window opens
// with the schedule of all assets from this month to the end of the longest
// useful life.
class ScheduleWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleWindow(Globals& globals, QWidget* parent = nullptr);
    ~ScheduleWindow() override;

    DataViewControl* report() const { return dw_1; }
    QWidget* dataArea() const { return area_; }
    ViewOutput* output() const { return output_; }
    // The asset of a row of dw_1 (counted from 1), as the schedule was made for it.
    const ScheduleAsset* assetOfRow(int row) const;

    // Checks the period and starts "计算"; a period that ends before it begins
    // is refused with a message and the rows shown stay.
    void calculate();
    // Whether a schedule is being read or made: finished() is to follow.
    bool isBusy() const;
    // Stops reading or making a schedule (Escape does the same).
    void cancel();

signals:
    // A schedule ended: shown in dw_1, failed (with a message) or cancelled.
    void finished();
    // The asset of dw_1's current row, nullptr for none: when the row changes and
    // when a schedule is shown (in a dw_1 of its own).
    void currentAssetChanged(const pelx::ScheduleAsset* asset);

private:
    void createControls();
    void readAssets();
    void ended();
    void assetsRead();
    void fillChoices();
    void setDefaultPeriod();
    AssetChoice choice() const;
    void showSchedule(ScheduleShape shape, RowBuffer rows);

    Globals& globals_;
    QLabel* st_1 = nullptr;
    QComboBox* ddlb_1 = nullptr;
    QComboBox* ddlb_2 = nullptr;
    QCheckBox* cbx_1 = nullptr;
    QLabel* st_2 = nullptr;
    QDateEdit* em_1 = nullptr;
    QLabel* st_3 = nullptr;
    QDateEdit* em_2 = nullptr;
    QPushButton* cb_1 = nullptr;
    QPushButton* cb_2 = nullptr;
    QWidget* area_ = nullptr;
    DataViewControl* dw_1 = nullptr;
    ViewOutput* output_ = nullptr;

    std::unique_ptr<DataStore> assets_;  // dw_pelxqd, every asset as the register holds it
    BackgroundRetrieval* reader_ = nullptr;
    std::unique_ptr<RetrievalProgress> readProgress_;
    ScheduleRun* run_ = nullptr;
    QShortcut* escape_ = nullptr;
    QList<ScheduleAsset> all_;
    QList<ScheduleAsset> shown_;  // the assets of the rows in dw_1, in their order
    ScheduleShape shownShape_ = ScheduleShape::AssetAndMonth;
    QDate fromShown_;
    int monthsShown_ = 0;
    bool refocus_ = false;  // "计算" had the keyboard, to have it back at the end
    bool opening_ = true;   // the first reading sets the default period
};

}  // namespace pelx
