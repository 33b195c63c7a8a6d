#pragma once

#include "dataview/core/background_retrieval.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>

class QShortcut;
class QWidget;

namespace pelx {

class DataViewControl;
class RetrievalProgress;
struct Globals;

// How a working window retrieves its data view without freezing: the rows are
// read in the background (BackgroundRetrieval) while the help line counts them;
// meanwhile the controls that act on the rows (`waiting`) are disabled, and
// Escape or closing the window cancels. A retrieval that fails says so
// ("检索数据失败：" and the reason) and leaves no rows in the view, so that
// nothing is taken for the register's rows; a cancelled one leaves none either.
// The control's drop-down lists are read with the rows, not when it is bound; a
// list that cannot be read is named in a message and read again with the next
// retrieval, or on its own at the next activation.
class WindowRetrieval : public QObject {
    Q_OBJECT
public:
    WindowRetrieval(DataViewControl& control, QWidget& window, Globals& globals,
                    QList<QWidget*> waiting);
    ~WindowRetrieval() override;

    // Retrieves with the arguments as soon as the window's thread is back in
    // its event loop. Requests until then read once, with the last arguments;
    // a request while a retrieval runs reads nothing. `done` hears the row count
    // once the rows are in the view.
    void request(const QVariantList& arguments, std::function<void(int rows)> done = {});
    // Whether a retrieval is requested or running: finished() is to follow.
    bool isRunning() const;
    void cancel();
    // From now on the window's activation repeats a retrieval that failed or was
    // cancelled.
    void repeatWhenActivated();

signals:
    // A retrieval ended: with its rows in the view, failed or cancelled.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();
    void keepKeyboard();
    void end();
    void retrieved(int rows);
    void failed(const Failure& failure);
    void dropDownsRead(const Result& result);
    void followSheet();
    void sheetStateChanged(Qt::WindowStates before, Qt::WindowStates now);
    void activated();

    DataViewControl& control_;
    QWidget& window_;
    Globals& globals_;
    QList<QPointer<QWidget>> waiting_;
    QList<bool> wasEnabled_;
    QPointer<QWidget> focus_;
    BackgroundRetrieval background_;
    std::unique_ptr<RetrievalProgress> progress_;
    QShortcut* escape_ = nullptr;
    QVariantList arguments_;
    std::function<void(int)> done_;
    bool requested_ = false;
    bool repeat_ = false;     // the window's activation repeats a failed retrieval
    bool unread_ = false;     // the last retrieval failed or was cancelled
    bool listsOnly_ = false;  // the read running reads drop-down lists only
};

}  // namespace pelx
