#include "dataview/core/background_retrieval.h"

#include "dataview/core/data_store.h"
#include "dataview/core/view_rows.h"
#include "db/transaction.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <optional>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr int kProgressMs = 100;

}  // namespace

// What the worker is given and gives back; `owner` is touched only in the
// windows' thread.
struct BackgroundRetrieval::Job {
    ViewDef view;
    QVariantList arguments;
    QString dbms;
    QString dbParm;
    std::optional<DatabaseFile> file;  // the file the shared connection reads
    QPointer<BackgroundRetrieval> owner;
    std::atomic<bool> cancelled = false;
    std::atomic<qint64> rowsRead = 0;
    std::optional<Expected<RowBuffer>> rows;
};

BackgroundRetrieval::BackgroundRetrieval(DataStore& store, QObject* parent)
    : QObject(parent), store_(store) {
    progress_.setInterval(kProgressMs);
    connect(&progress_, &QTimer::timeout, this, &BackgroundRetrieval::reportProgress);
}

BackgroundRetrieval::~BackgroundRetrieval() {
    cancel();
}

bool BackgroundRetrieval::start(const QVariantList& arguments) {
    if (job_) return false;
    Transaction* shared = store_.transObject();
    auto job = std::make_shared<Job>();
    job->view = store_.definition();
    job->arguments = arguments;
    job->owner = this;
    if (shared) {
        job->dbms = shared->dbms;
        job->dbParm = shared->dbParm;
        job->file = shared->databaseFile();
    }
    job_ = job;
    progress_.start();
    QThreadPool::globalInstance()->start([job] {
        job->rows = readOnOwnConnection(*job);
        // The answer is handed to the windows' thread, where the owner may be
        // gone; at the program's end the application object may be, too.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, [job] {
                if (job->owner) job->owner->finish(job);
            });
    });
    return true;
}

void BackgroundRetrieval::cancel() {
    if (!job_) return;
    job_->cancelled = true;
    job_.reset();
    progress_.stop();
}

void BackgroundRetrieval::finish(const std::shared_ptr<Job>& job) {
    if (job != job_) return;  // cancelled meanwhile
    job_.reset();
    progress_.stop();
    Expected<RowBuffer>& rows = *job->rows;
    if (!rows) {
        emit failed(rows.failure());
        return;
    }
    emit retrieved(store_.takeRetrieved(job->arguments, std::move(rows.value())));
}

void BackgroundRetrieval::reportProgress() {
    if (job_) emit store_.retrieveProgress(job_->rowsRead);
}

Expected<RowBuffer> BackgroundRetrieval::readOnOwnConnection(Job& job) {
    if (job.dbParm.isEmpty()) return Failure{u"没有连接数据库"_s};
    // A new connection would read whatever file is at the path now.
    if (job.file && !job.file->unchanged()) return Failure{job.file->changedReason()};
    Transaction reader;
    reader.dbms = job.dbms;
    reader.autoCommit = true;
    reader.dbParm = job.dbParm;
    if (reader.connect() != 0) return Failure{reader.sqlErrText(), reader.sqlDbCode()};
    const ReadHooks hooks{[&job](qsizetype read) { job.rowsRead = read; },
                          [&job] { return job.cancelled.load(); }};
    return readViewRows(job.view, reader, job.arguments, hooks);
}

}  // namespace pelx
