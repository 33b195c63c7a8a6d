#include "dataview/widgets/export_run.h"

#include "dataview/core/data_store.h"
#include "dataview/widgets/window_retrieval.h"
#include "ui/help_line.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Below this an export passes without a word; then the count shows at this pace.
constexpr qint64 kMomentMs = 300;
constexpr qint64 kStepMs = 100;
// Rows replaced this often during one export: it gives up.
constexpr int kAttempts = 3;

bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

}  // namespace

ExportRun::ExportRun(const DataStore& store, QWidget& window, HelpLine* helpLine)
    : window_(window), helpLine_(helpLine) {
    connect(&store, &DataStore::reset, this, [this] { rowsChanged_ = true; });
    connect(&store, &DataStore::rowInserted, this, [this] { rowsChanged_ = true; });
    connect(&store, &DataStore::rowRemoved, this, [this] { rowsChanged_ = true; });
    connect(&store, &DataStore::itemSet, this, [this] { rowsChanged_ = true; });
}

ExportRun::~ExportRun() = default;

ExportRun::End ExportRun::run(const std::function<Result(const ExportHooks&)>& write) {
    if (helpLine_) before_ = helpLine_->microhelp();
    started_.start();
    qApp->installEventFilter(this);
    const ExportHooks hooks{[this](qsizetype lines) { written(lines); },
                            [this] { return cancelled_ || rowsChanged_; }};
    while (retrieving() && !cancelled_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Result result;
    for (int attempt = 0; attempt < kAttempts && !cancelled_; ++attempt) {
        rowsChanged_ = false;
        result = write(hooks);
        if (!rowsChanged_) break;
    }
    qApp->removeEventFilter(this);
    if (shown_) helpLine_->setmicrohelp(before_);
    if (cancelled_) return End::Cancelled;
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
    if (!helpLine_ || now < (shown_ ? lastShown_ + kStepMs : kMomentMs)) return;
    shown_ = true;
    lastShown_ = now;
    helpLine_->setmicrohelp(u"正在导出，已写 %1 行……"_s.arg(lines));
}

bool ExportRun::eventFilter(QObject* watched, QEvent* event) {
    if (!isInput(event->type())) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        cancelled_ = true;
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    if (event->type() == QEvent::Close) event->ignore();
    return true;
}

}  // namespace pelx
