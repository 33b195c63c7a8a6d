#include "dataview/core/background_retrieval.h"

#include "dataview/core/data_store.h"
#include "dataview/core/view_rows.h"
#include "db/refusal.h"
#include "db/transaction.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <optional>
#include <vector>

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
    bool readRows = true;
    QList<ViewDef> lists;
    QString dbms;
    QString dbParm;
    std::optional<DatabaseFile> file;  // the file the shared connection reads
    QPointer<BackgroundRetrieval> owner;
    std::atomic<bool> cancelled = false;
    std::atomic<qint64> rowsRead = 0;
    std::optional<Expected<RowBuffer>> rows;
    std::vector<Expected<RowBuffer>> listRows;  // in the order of `lists`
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
    auto job = std::make_shared<Job>();
    job->view = store_.definition();
    job->arguments = arguments;
    return run(job);
}

bool BackgroundRetrieval::startDropDowns() {
    if (job_ || store_.unreadDropDowns().isEmpty()) return false;
    auto job = std::make_shared<Job>();
    job->readRows = false;
    return run(job);
}

bool BackgroundRetrieval::run(const std::shared_ptr<Job>& job) {
    Transaction* shared = store_.transObject();
    job->lists = store_.unreadDropDowns();
    job->owner = this;
    if (shared) {
        job->dbms = shared->dbms;
        job->dbParm = shared->dbParm;
        job->file = shared->databaseFile();
    }
    job_ = job;
    if (job->readRows) progress_.start();
    QThreadPool::globalInstance()->start([job] {
        readOnOwnConnection(*job);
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
    if (!job->lists.isEmpty()) {
        QStringList failures;
        for (qsizetype i = 0; i < job->lists.size(); ++i)
            if (Result list =
                    store_.takeDropDown(job->lists.at(i).name, std::move(job->listRows[i]));
                !list)
                failures << list.error();
        emit dropDownsRead(failures.isEmpty() ? Result() : Result(Failure{failures.join(u'\n')}));
    }
    if (!job->readRows) return;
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

Result BackgroundRetrieval::connectReader(const Job& job, Transaction& reader) {
    if (job.dbParm.isEmpty()) return Failure{u"没有连接数据库"_s};
    // A new connection would read whatever file is at the path now.
    if (job.file && !job.file->unchanged()) return Failure{job.file->changedReason()};
    reader.dbms = job.dbms;
    reader.autoCommit = true;
    reader.dbParm = job.dbParm;
    if (reader.connect() != 0) return reader.lastFailure();
    return {};
}

// The rows, then the lists. Once a read meets another program's lock, the reads
// after it fail for the same reason instead of each waiting the lock out again.
void BackgroundRetrieval::readOnOwnConnection(Job& job) {
    Transaction reader;
    std::optional<Failure> stop;
    if (Result connected = connectReader(job, reader); !connected) stop = connected.failure();
    const auto read = [&](const ViewDef& view, const QVariantList& arguments,
                          const ReadHooks& hooks) -> Expected<RowBuffer> {
        if (stop) return *stop;
        Expected<RowBuffer> rows = readViewRows(view, reader, arguments, hooks);
        if (!rows && refusalOf(rows.failure()) == Refusal::Busy) stop = rows.failure();
        return rows;
    };
    const auto stopped = [&job] { return job.cancelled.load(); };
    if (job.readRows)
        job.rows = read(job.view, job.arguments,
                        {[&job](qsizetype rows) { job.rowsRead = rows; }, stopped});
    for (const ViewDef& list : std::as_const(job.lists))
        job.listRows.push_back(read(list, {}, {{}, stopped}));
}

}  // namespace pelx
