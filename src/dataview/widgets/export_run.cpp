/*
 * Runs a caller's write function on the current thread, keeps the windows painted meanwhile, and
 * repeats the write when the rows change under it. run() first waits for the window's retrievals,
 * then passes two hooks: one leads to written(), which hands out events and updates the help line,
 * the other tells the writer to stop. The store's signals raise rowsChanged_, which both the stop
 * hook and run() read.
 */
#include "dataview/widgets/export_run.h"

#include "dataview/core/data_store.h"
#include "dataview/widgets/window_retrieval.h"
#include "ui/help_line.h"
#include "ui/input_guard.h"

#include <QCoreApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Below this an export passes without a word; then the count shows at this pace.
constexpr qint64 kMomentMs = 300;
constexpr qint64 kStepMs = 100;
// Rows replaced this often during one export: it gives up.
constexpr int kAttempts = 3;

}  // namespace

ExportRun::ExportRun(const DataStore& store, QWidget& window, HelpLine* helpLine)
    : window_(window), helpLine_(helpLine) {
    // The signals only raise a flag; the writer stops when it next asks its hook.
    connect(&store, &DataStore::reset, this, [this] { rowsChanged_ = true; });
    connect(&store, &DataStore::rowInserted, this, [this] { rowsChanged_ = true; });
    connect(&store, &DataStore::rowRemoved, this, [this] { rowsChanged_ = true; });
    connect(&store, &DataStore::itemSet, this, [this] { rowsChanged_ = true; });
}

ExportRun::~ExportRun() = default;

ExportRun::End ExportRun::run(const std::function<Result(const ExportHooks&)>& write) {
    if (helpLine_) before_ = helpLine_->microhelp();
    started_.start();
    const InputGuard guard;
    const auto cancelled = [&guard] { return guard.stopAsked(); };
    const ExportHooks hooks{[this](qsizetype lines) { written(lines); },
                            [this, cancelled] { return cancelled() || rowsChanged_; }};
    // WaitForMoreEvents sleeps until an event arrives, so the loop does not spin.
    while (retrieving() && !cancelled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Result result;
    for (int attempt = 0; attempt < kAttempts && !cancelled(); ++attempt) {
        // Changes from before this attempt do not count. If the third attempt is disturbed too,
        // the flag stays up and the run fails below.
        rowsChanged_ = false;
        result = write(hooks);
        if (!rowsChanged_) break;
    }
    // shown_ is set only where helpLine_ is not null, so it covers that check.
    if (shown_) helpLine_->setmicrohelp(before_);
    // Escape comes first: a stopped write may also have returned an error, which is then not
    // reported.
    if (cancelled()) return End::Cancelled;
    if (rowsChanged_) {
        reason_ = u"导出时视图的行变了，没有写出文件。"_s;
        return End::Failed;
    }
    if (result) return End::Written;
    reason_ = result.error();
    return End::Failed;
}

bool ExportRun::retrieving() const {
    for (const WindowRetrieval* retrieval : window_.findChildren<WindowRetrieval*>())
        if (retrieval->isRunning()) return true;
    return false;
}

// Events are handed out between two blocks of lines, so that the windows
// repaint and Escape is heard.
void ExportRun::written(qsizetype lines) {
    QCoreApplication::processEvents();
    const qint64 now = started_.elapsed();
    // The first message waits 300 ms, later ones 100 ms each: shown at 310, the next comes at 410
    // or after.
    if (!helpLine_ || now < (shown_ ? lastShown_ + kStepMs : kMomentMs)) return;
    shown_ = true;
    lastShown_ = now;
    helpLine_->setmicrohelp(u"正在导出，已写 %1 行……"_s.arg(lines));
}

}  // namespace pelx
