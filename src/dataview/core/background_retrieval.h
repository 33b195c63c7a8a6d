#pragma once

#include "db/outcome.h"

#include <QObject>
#include <QTimer>
#include <QVariantList>

#include <memory>

namespace pelx {

class DataStore;
class RowBuffer;

// Retrieves a store's rows in a worker thread, so that the windows' thread goes
// on handling events meanwhile. The worker reads on a connection of its own,
// opened as the store's transaction object is but with automatic commit on: it
// only reads, sees what is committed, and never holds or waits for a write lock
// of the shared transaction object. The rows reach the store all at once, when
// every one is read; while the read runs the store keeps what it had and hears
// its progress (DataStore::retrieveProgress).
class BackgroundRetrieval : public QObject {
    Q_OBJECT
public:
    explicit BackgroundRetrieval(DataStore& store, QObject* parent = nullptr);
    // Cancels a read that is running.
    ~BackgroundRetrieval() override;

    // Starts reading with the arguments; false, doing nothing, while a read runs.
    bool start(const QVariantList& arguments);
    // The running read stops at its next block; its rows never reach the store
    // and neither signal follows.
    void cancel();
    bool isRunning() const { return job_ != nullptr; }

signals:
    // The rows are in the store.
    void retrieved(int rows);
    // The read failed; the store's rows are as they were.
    void failed(const pelx::Failure& failure);

private:
    struct Job;
    // In the worker.
    static Expected<RowBuffer> readOnOwnConnection(Job& job);
    void finish(const std::shared_ptr<Job>& job);
    void reportProgress();

    DataStore& store_;
    std::shared_ptr<Job> job_;
    QTimer progress_;
};

}  // namespace pelx
