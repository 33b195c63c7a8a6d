/*
 * Shows a ChartSource's chart in a dock and keeps it in step with a data view. The constructor
 * builds the chart view and draws once; follow() then ties the dock to a view, whose changes lead
 * to refresh(). Screen, print and export share the one source_, so they show the same figures.
 * Printing and exporting ask the source anew rather than copying the chart on the screen.
 */
#include "windows/charts/chart_dock.h"

#include "dataview/core/shown_rows.h"
#include "dataview/widgets/context_menu.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "ui/globals.h"
#include "ui/message_boxes.h"
#include "windows/charts/chart_accessible.h"
#include "windows/charts/chart_file.h"
#include "windows/charts/chart_pages.h"
#include "windows/charts/chart_source.h"
#include "windows/charts/dock_beside.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace pelx {

ChartDock::ChartDock(const QString& title, std::unique_ptr<ChartSource> source, Globals& globals,
                     QWidget* parent)
    : QDockWidget(title, parent), source_(std::move(source)), globals_(globals) {
    setObjectName(u"chartDock"_s);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
    toggleViewAction()->setText(u"显示图表"_s);
    describeChartsAsCharts();
    view_ = new QChartView(this);
    view_->setObjectName(u"chartView"_s);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->setAccessibleName(title);
    setWidget(view_);
    // Focus given to the dock goes to the chart, where its accessible name and description are.
    setFocusProxy(view_);
    setVisible(false);
    auto* menu = new ContextMenu(view_);
    menu->addEntries([this](QMenu& entries) {
        entries.addAction(u"导出图表..."_s, this, &ChartDock::exportChart);
        entries.addAction(toggleViewAction());
    });
    refresh();
}

ChartDock::~ChartDock() = default;

void ChartDock::follow(DataViewControl& view, ViewOutput& output) {
    if (followed_ == &view) return;
    // followed_ is a QPointer and turns null when its view is destroyed, so a view already gone is
    // not touched here.
    if (followed_) {
        // Without these three, changes in the former view would go on redrawing the chart. The
        // store and the shown rows are objects of their own and need their own disconnect.
        disconnect(followed_, nullptr, this, nullptr);
        disconnect(&followed_->store(), nullptr, this, nullptr);
        disconnect(&followed_->shownRows(), nullptr, this, nullptr);
    }
    followed_ = &view;
    DataStore& store = view.store();
    const auto refreshed = [this] { refresh(); };
    connect(&store, &DataStore::reset, this, refreshed);
    connect(&store, &DataStore::itemSet, this, refreshed);
    connect(&store, &DataStore::rowInserted, this, refreshed);
    connect(&store, &DataStore::rowRemoved, this, refreshed);
    connect(&view.shownRows(), &ShownRows::reset, this, refreshed);
    connect(&view, &DataViewControl::rowfocuschanged, this, refreshed);
    view.contextMenu().addEntries(
        [this](QMenu& entries) { entries.addAction(toggleViewAction()); });
    QWidget::setTabOrder(&view, view_);
    // What the window shows goes to paper: the chart while it is shown.
    output.setFollowingPages([this]() -> std::unique_ptr<PrintPages> {
        // isHidden() asks whether the dock itself was hidden, so it still prints when its window
        // merely is not visible.
        if (isHidden()) return nullptr;
        // The pages keep a reference to the source, so they must not outlive the dock.
        return std::make_unique<ChartPages>(*source_);
    });
    refresh();
}

void ChartDock::placeBeside(DataViewControl& view) {
    // Becomes a child of the dock, which deletes it.
    new DockBeside(*this, view);
}

void ChartDock::refresh() {
    // setChart hands the previous chart back to the caller, so it is deleted here, and only after
    // the view has let go of it. The first time this is the empty chart that QChartView makes for
    // itself.
    QChart* before = view_->chart();
    std::unique_ptr<QChart> chart = source_->chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    view_->setChart(chart.release());
    delete before;
    view_->setAccessibleDescription(source_->description());
}

void ChartDock::exportChart() {
    const std::optional<ChartFile> file = askChartFile(this, source_->title());
    if (!file) return;
    if (Result written = writeChartFile(*source_, *file); !written && globals_.messages)
        globals_.messages->message(u"提示"_s, written.error());
}

}  // namespace pelx
