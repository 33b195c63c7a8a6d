#pragma once

#include "model/schedule_rows.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace pelx {

struct Globals;

// Makes the rows of a depreciation schedule in a worker thread, so that the
// window's thread goes on handling events: a register of thousands of assets
// over many months is millions of figures. Meanwhile the help line counts the
// assets done; it gets its text back afterwards.
class ScheduleRun : public QObject {
    Q_OBJECT
public:
    ScheduleRun(QObject* parent, Globals& globals);
    // Stops a run that goes on and waits for its worker.
    ~ScheduleRun() override;

    using Done = std::function<void(RowBuffer rows)>;
    // Starts making the rows; `done` has them once all are made, unless the run
    // is cancelled. False, doing nothing, while a run goes on.
    bool start(QList<ScheduleAsset> assets, const QDate& from, const QDate& to, ScheduleShape shape,
               Done done);
    void cancel();
    bool isRunning() const { return job_ != nullptr; }

signals:
    // The run ended: its rows handed to `done`, or cancelled.
    void ended();

private:
    struct Job;
    void finish();
    void showProgress();
    void restoreHelpLine();

    Globals& globals_;
    std::shared_ptr<Job> job_;
    QTimer progress_;
    QElapsedTimer started_;
    QString helpBefore_;
    bool helpShown_ = false;
};

}  // namespace pelx
