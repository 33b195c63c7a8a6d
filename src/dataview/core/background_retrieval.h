#pragma once

#include "db/outcome.h"

#include <QObject>
#include <QTimer>
#include <QVariantList>

#include <memory>

namespace pelx {

class DataStore;
class RowBuffer;
class Transaction;

// Retrieves a store's rows in a worker thread, so that the windows' thread goes
// on handling events meanwhile. The worker reads on a connection of its own,
// opened as the store's transaction object is but with automatic commit on: it
// only reads, sees what is committed, and never holds or waits for a write lock
// of the shared transaction object. The rows reach the store all at once, when
// every one is read; while the read runs the store keeps what it had and hears
// its progress (DataStore::retrieveProgress). The store's drop-down lists that
// are not read yet (DataStore::readDropDownsLater) are read with the rows.
class BackgroundRetrieval : public QObject {
    Q_OBJECT
public:
    explicit BackgroundRetrieval(DataStore& store, QObject* parent = nullptr);
    // Cancels a read that is running.
    ~BackgroundRetrieval() override;

    // Starts reading with the arguments; false, doing nothing, while a read runs.
    bool start(const QVariantList& arguments);
    // Starts reading the drop-down lists not read yet, and no rows: only
    // dropDownsRead() follows. False, doing nothing, while a read runs or when
    // every list is read.
    bool startDropDowns();
    // The running read stops at its next block; its rows never reach the store
    // and neither signal follows.
    void cancel();
    bool isRunning() const { return job_ != nullptr; }

signals:
    // The lists read are in their stores, before the rows; the failure names
    // each list that could not be read, which stays unread.
    void dropDownsRead(const pelx::Result& result);
    // The rows are in the store.
    void retrieved(int rows);
    // The read failed; the store's rows are as they were.
    void failed(const pelx::Failure& failure);

private:
    struct Job;
    bool run(const std::shared_ptr<Job>& job);
    // In the worker.
    static void readOnOwnConnection(Job& job);
    static Result connectReader(const Job& job, Transaction& reader);
    void finish(const std::shared_ptr<Job>& job);
    void reportProgress();

    DataStore& store_;
    std::shared_ptr<Job> job_;
    QTimer progress_;
};

}  // namespace pelx
