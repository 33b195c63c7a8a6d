#pragma once

#include <QDockWidget>
#include <QPointer>

#include <memory>

class QChartView;

namespace pelx {

class ChartSource;
class DataViewControl;
class ViewOutput;
struct Globals;

// A window's chart of what its data view shows, in a dock beside the view, or
// floating as a window of its own. Hidden at first; "显示图表" in the context
// menus of the view and of the chart shows and hides it. While shown, the chart
// prints with the view (a page after the view's pages, also in its PDF), and
// "导出图表..." in its context menu writes it alone to a PNG or PDF file.
class ChartDock : public QDockWidget {
    Q_OBJECT
public:
    ChartDock(const QString& title, std::unique_ptr<ChartSource> source, Globals& globals,
              QWidget* parent);
    ~ChartDock() override;

    // Draws the chart again whenever the view's rows, the rows it shows or its
    // current row change, offers the dock in the view's context menu, comes
    // after it in the tab order and prints with its output. A window that makes
    // its view anew follows the new one.
    void follow(DataViewControl& view, ViewOutput& output);
    // For a window whose controls stand at fixed places: the dock stands at the
    // view's right while shown there, the view narrower by as much.
    void placeBeside(DataViewControl& view);

    QChartView* view() const { return view_; }
    const ChartSource& source() const { return *source_; }
    // Draws the figures as they are now and describes them.
    void refresh();
    // Asks for a file and writes the chart to it.
    void exportChart();

private:
    std::unique_ptr<ChartSource> source_;
    Globals& globals_;
    QChartView* view_ = nullptr;
    QPointer<DataViewControl> followed_;
};

}  // namespace pelx
