/*
 * Runs one schedule calculation at a time on a worker thread. start() fills a Job and launches the
 * worker, which stores the rows in it and queues finish() to this object's thread; finish() joins
 * the worker and hands the rows on. A set job_ is what marks a run as going on.
 */
#include "windows/schedule/schedule_run.h"

#include "ui/globals.h"
#include "ui/help_line.h"

#include <QWidget>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Below this a run passes without a word; then the count shows at this pace.
constexpr qint64 kMomentMs = 300;
constexpr int kStepMs = 100;

}  // namespace

// The inputs are set before the worker starts, and the rows are read only after it is joined, so
// these need no lock. The count and the cancel flag are used by both threads meanwhile and are
// therefore atomic.
struct ScheduleRun::Job {
    QList<ScheduleAsset> assets;
    QDate from;
    QDate to;
    ScheduleShape shape;
    Done done;
    std::atomic<int> assetsDone{0};
    std::atomic<bool> cancelled{false};
    std::optional<RowBuffer> rows;
    std::thread worker;
};

ScheduleRun::ScheduleRun(QObject* parent, Globals& globals) : QObject(parent), globals_(globals) {
    progress_.setInterval(kStepMs);
    connect(&progress_, &QTimer::timeout, this, &ScheduleRun::showProgress);
}

// Joining is essential, as the worker uses the job and this object; neither `done` nor ended() is
// called on this path.
ScheduleRun::~ScheduleRun() {
    if (!job_) return;
    job_->cancelled = true;
    job_->worker.join();
    restoreHelpLine();
}

bool ScheduleRun::start(QList<ScheduleAsset> assets, const QDate& from, const QDate& to,
                        ScheduleShape shape, Done done) {
    if (job_) return false;
    job_ = std::make_shared<Job>();
    job_->assets = std::move(assets);
    job_->from = from;
    job_->to = to;
    job_->shape = shape;
    job_->done = std::move(done);
    started_.start();
    helpShown_ = false;
    progress_.start();
    // The worker gets a plain pointer and leaves job_ to the other thread; the job is released
    // only after a join.
    Job* job = job_.get();
    job_->worker = std::thread([this, job] {
        job->rows = scheduleRows(job->assets, job->from, job->to, job->shape, [job](int n) {
            job->assetsDone = n;
            return !job->cancelled;
        });
        // Queued to this object: dropped when it is gone, and it waits for the
        // worker before it goes.
        QMetaObject::invokeMethod(this, &ScheduleRun::finish, Qt::QueuedConnection);
    });
    return true;
}

void ScheduleRun::cancel() {
    if (job_) job_->cancelled = true;
}

void ScheduleRun::finish() {
    // Emptying job_ first makes isRunning() false before `done` and ended() are called, so either
    // may start another run. A cancel that came after the last row still holds the rows back.
    const std::shared_ptr<Job> job = std::move(job_);
    job->worker.join();
    progress_.stop();
    restoreHelpLine();
    if (!job->cancelled && job->rows && job->done) job->done(std::move(*job->rows));
    emit ended();
}

void ScheduleRun::showProgress() {
    if (!job_ || !globals_.helpLine || started_.elapsed() < kMomentMs) return;
    // Saved on the first showing only; a later tick would save the count as the text to restore.
    if (!helpShown_) helpBefore_ = globals_.helpLine->microhelp();
    helpShown_ = true;
    globals_.helpLine->setmicrohelp(
        u"正在计算折旧明细，已算 %1 / %2 项资产……（Esc 取消）"_s.arg(job_->assetsDone.load())
            .arg(job_->assets.size()));
}

void ScheduleRun::restoreHelpLine() {
    if (helpShown_ && globals_.helpLine) globals_.helpLine->setmicrohelp(helpBefore_);
    helpShown_ = false;
}

}  // namespace pelx
