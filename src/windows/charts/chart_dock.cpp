#include "windows/charts/chart_dock.h"

#include "dataview/core/shown_rows.h"
#include "dataview/widgets/context_menu.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "ui/globals.h"
#include "ui/message_boxes.h"
#include "windows/charts/chart_file.h"
#include "windows/charts/chart_pages.h"
#include "windows/charts/chart_source.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr int kGap = 4;

// The dock's share of the view's width while it is shown beside it.
int dockWidth(int full) {
    return qBound(240, full * 9 / 20, 520);
}

}  // namespace

ChartDock::ChartDock(const QString& title, std::unique_ptr<ChartSource> source,
                     DataViewControl& beside, ViewOutput& output, Globals& globals)
    : QDockWidget(title, beside.parentWidget()),
      source_(std::move(source)),
      beside_(beside),
      globals_(globals),
      full_(beside.size()) {
    setObjectName(u"chartDock"_s);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
    toggleViewAction()->setText(u"显示图表"_s);
    view_ = new QChartView(this);
    view_->setObjectName(u"chartView"_s);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->setAccessibleName(title);
    setWidget(view_);
    setFocusProxy(view_);
    setVisible(false);
    QWidget::setTabOrder(&beside, view_);

    auto* menu = new ContextMenu(view_);
    menu->addEntries([this](QMenu& entries) {
        entries.addAction(u"导出图表..."_s, this, &ChartDock::exportChart);
        entries.addAction(toggleViewAction());
    });
    beside.contextMenu().addEntries(
        [this](QMenu& entries) { entries.addAction(toggleViewAction()); });
    // What the window shows goes to paper: the chart while it is shown.
    output.setFollowingPages([this]() -> std::unique_ptr<PrintPages> {
        if (isHidden()) return nullptr;
        return std::make_unique<ChartPages>(*source_);
    });
    connect(this, &QDockWidget::topLevelChanged, this, &ChartDock::place);
    followView();
    beside.installEventFilter(this);
    refresh();
}

ChartDock::~ChartDock() = default;

// Whatever changes the rows, the rows shown or the current row changes the figures.
void ChartDock::followView() {
    DataStore& store = beside_.store();
    const auto refreshed = [this] { refresh(); };
    connect(&store, &DataStore::reset, this, refreshed);
    connect(&store, &DataStore::itemSet, this, refreshed);
    connect(&store, &DataStore::rowInserted, this, refreshed);
    connect(&store, &DataStore::rowRemoved, this, refreshed);
    connect(&beside_.shownRows(), &ShownRows::reset, this, refreshed);
    connect(&beside_, &DataViewControl::rowfocuschanged, this, refreshed);
}

void ChartDock::refresh() {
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

// Shown or hidden by the person (not with its window), the dock takes its
// place beside the view or gives it back.
bool ChartDock::event(QEvent* event) {
    const bool handled = QDockWidget::event(event);
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) place();
    return handled;
}

// The view is made larger and smaller with its window; the dock keeps its part of it.
bool ChartDock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &beside_ && event->type() == QEvent::Resize && !placing_) {
        full_ = beside_.size();
        if (!isHidden() && !isFloating()) place();
    }
    return QDockWidget::eventFilter(watched, event);
}

void ChartDock::place() {
    placing_ = true;
    const QRect area(beside_.pos(), full_);
    if (isHidden() || isFloating()) {
        beside_.resize(full_);
    } else {
        const int width = dockWidth(area.width());
        beside_.resize(area.width() - width - kGap, area.height());
        setGeometry(area.right() + 1 - width, area.top(), width, area.height());
    }
    placing_ = false;
}

}  // namespace pelx
