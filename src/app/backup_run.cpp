/*
 * Runs the copy on a worker thread while a local event loop keeps the calling thread painting.
 * Progress travels back as queued calls, and the result through a variable read after the worker
 * has ended.
 */
#include "app/backup_run.h"

#include "register/register_backup.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace pelx {

Expected<RegisterContents> runBackup(QWidget* parent, const QString& label, const QString& source,
                                     const QString& target, int timeoutMilliseconds) {
    QProgressDialog progress(label, QString(), 0, 0, parent);
    progress.setWindowTitle(u"提示"_s);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(0);
    // Otherwise reaching the maximum would reset and close the dialog while the copy is still
    // being checked.
    progress.setAutoReset(false);
    progress.setValue(0);
    BackupHooks hooks;
    hooks.progress = [&progress](int copied, int total) {
        // The hook runs on the worker, but widgets belong to the GUI thread, so the update is
        // queued to the dialog's thread.
        QMetaObject::invokeMethod(
            &progress,
            [&progress, copied, total] {
                progress.setMaximum(total);
                progress.setValue(copied);
                // The copy's integrity check follows the last page.
                if (copied == total) progress.setLabelText(u"正在检查副本……"_s);
            },
            Qt::QueuedConnection);
    };
    std::optional<Expected<RegisterContents>> outcome;
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create(
        [&] { outcome = backupRegister(source, target, timeoutMilliseconds, hooks); }));
    // The loop lives in the calling thread, so quit arrives queued and is not lost if the worker
    // finishes before exec starts.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    return *outcome;
}

}  // namespace pelx
