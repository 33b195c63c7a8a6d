#pragma once

#include <QDockWidget>
#include <QSize>

#include <memory>

class QChartView;

namespace pelx {

class ChartSource;
class DataViewControl;
class ViewOutput;
struct Globals;

// A window's chart of what its data view shows, in a dock beside the view: at
// its right, the view narrower by as much while the dock is shown there, or
// floating as a window of its own. Hidden at first; "显示图表" in the context
// menus of the view and of the chart shows and hides it. While shown, the chart
// prints with the view (a page after the view's pages, also in its PDF), and "导出图表..."
// in its context menu writes it alone to a PNG or PDF file. It is drawn again
// whenever the view's rows, the rows it shows or its current row change.
class ChartDock : public QDockWidget {
    Q_OBJECT
public:
    ChartDock(const QString& title, std::unique_ptr<ChartSource> source, DataViewControl& beside,
              ViewOutput& output, Globals& globals);
    ~ChartDock() override;

    QChartView* view() const { return view_; }
    const ChartSource& source() const { return *source_; }
    // Draws the figures as they are now and describes them.
    void refresh();
    // Asks for a file and writes the chart to it.
    void exportChart();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followView();
    void place();

    std::unique_ptr<ChartSource> source_;
    DataViewControl& beside_;
    Globals& globals_;
    QChartView* view_ = nullptr;
    QSize full_;  // the view's size without the dock
    bool placing_ = false;
};

}  // namespace pelx
