#pragma once

#include "dataview/core/export_file.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace pelx {

class DataStore;
class HelpLine;

// One export of a view's rows, written on the windows' thread so that it reads
// the rows as they are: while it writes, the windows take no input (nothing can
// change the view or close it), the help line says how many lines are written
// once it takes more than a moment ("正在导出，已写 N 行……"), and Escape stops
// it. It starts once the window's retrievals have ended (the window may retrieve
// as it comes back to the front after the file dialog), and begins again from
// the first line when a retrieval replaces the rows meanwhile.
class ExportRun : public QObject {
    Q_OBJECT
public:
    ExportRun(const DataStore& store, QWidget& window, HelpLine* helpLine);
    ~ExportRun() override;

    enum class End { Written, Failed, Cancelled };
    // Runs `write` with hooks that report to the help line and stop on Escape
    // or when the rows are replaced.
    End run(const std::function<Result(const ExportHooks&)>& write);
    // Why it failed, for the person.
    QString reason() const { return reason_; }

private:
    void written(qsizetype lines);
    bool retrieving() const;

    QWidget& window_;
    HelpLine* helpLine_;
    QString before_;
    bool shown_ = false;
    qint64 lastShown_ = 0;
    QElapsedTimer started_;
    bool rowsChanged_ = false;
    QString reason_;
};

}  // namespace pelx
