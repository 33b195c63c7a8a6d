/*
 * Runs a view's retrieval in the background while the window's controls wait. A request is queued,
 * begin disables the controls and starts the reading, and retrieved, failed or cancel brings them
 * back through end before finished is emitted. A read of the drop-down lists alone shares the same
 * background object but leaves the controls enabled and yields to a retrieval. After a failure or
 * a cancel the view counts as unread, and the next activation repeats the request if repeating was
 * asked for.
 */
#include "dataview/widgets/window_retrieval.h"

#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/retrieval_progress.h"
#include "db/refusal.h"
#include "ui/globals.h"
#include "ui/help_line.h"
#include "ui/message_boxes.h"
#include "ui/window_controls.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace pelx {

WindowRetrieval::WindowRetrieval(DataViewControl& control, QWidget& window, Globals& globals,
                                 QList<QWidget*> waiting)
    : QObject(&window),
      control_(control),
      window_(window),
      globals_(globals),
      background_(control.store()) {
    for (QWidget* widget : waiting) waiting_ << widget;
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window_, this, &WindowRetrieval::cancel,
                            Qt::WidgetWithChildrenShortcut);
    // Escape is taken from the window only while a retrieval runs.
    escape_->setEnabled(false);
    connect(&background_, &BackgroundRetrieval::retrieved, this, &WindowRetrieval::retrieved);
    connect(&background_, &BackgroundRetrieval::failed, this, &WindowRetrieval::failed);
    connect(&background_, &BackgroundRetrieval::dropDownsRead, this,
            &WindowRetrieval::dropDownsRead);
    control_.store().readDropDownsLater();
    window_.installEventFilter(this);
}

WindowRetrieval::~WindowRetrieval() = default;

void WindowRetrieval::request(const QVariantList& arguments, std::function<void(int)> done) {
    // A request during a running retrieval is dropped, and its callback with it; a read of the
    // lists does not stand in the way.
    if (background_.isRunning() && !listsOnly_) return;
    arguments_ = arguments;
    done_ = std::move(done);
    // Several requests before the event loop turns lead to one retrieval, with the arguments and
    // callback of the last.
    if (requested_) return;
    requested_ = true;
    QTimer::singleShot(0, this, &WindowRetrieval::begin);
}

bool WindowRetrieval::isRunning() const {
    return requested_ || background_.isRunning();
}

// A read of the lists alone gives way: the retrieval reads them too.
void WindowRetrieval::begin() {
    requested_ = false;
    if (std::exchange(listsOnly_, false)) background_.cancel();
    if (background_.isRunning()) return;
    // Noted before the controls are disabled, since disabling the focused one moves the focus
    // away.
    focus_ = window_.focusWidget();
    wasEnabled_.clear();
    for (QWidget* widget : std::as_const(waiting_)) {
        // A widget that is gone still gets an entry, so that both lists keep matching positions
        // for end.
        wasEnabled_ << (widget && widget->isEnabled());
        if (widget) widget->setEnabled(false);
    }
    keepKeyboard();
    progress_ = std::make_unique<RetrievalProgress>(control_.store(), globals_);
    escape_->setEnabled(true);
    background_.start(arguments_);
}

// The keyboard stays in the window in front, on a control that still takes it,
// so that Escape reaches the window.
void WindowRetrieval::keepKeyboard() {
    // Nothing to do while the focused control is still enabled. In a window behind another the
    // focus is left alone, so as not to take the keyboard from the one in front.
    if (!focus_ || focus_->isEnabled() || !isInFront(&window_)) return;
    const QList<QWidget*> children = window_.findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (!child->isEnabled() || !child->isVisible() || !(child->focusPolicy() & Qt::TabFocus))
            continue;
        child->setFocus();
        return;
    }
}

// The controls get their states back, and the keyboard its place when the
// window is still the one in front.
void WindowRetrieval::end() {
    escape_->setEnabled(false);
    progress_.reset();
    for (qsizetype i = 0; i < waiting_.size(); ++i)
        if (waiting_.at(i)) waiting_.at(i)->setEnabled(wasEnabled_.at(i));
    if (focus_ && focus_->isEnabled() && isInFront(&window_)) focus_->setFocus();
}

void WindowRetrieval::retrieved(int rows) {
    unread_ = false;
    end();
    // The callback runs with the controls already restored and before finished is emitted. It is
    // called only on success.
    if (done_) done_(rows);
    emit finished();
}

void WindowRetrieval::failed(const Failure& failure) {
    unread_ = true;
    // The controls are restored before the message, so the window is not left disabled while the
    // message is up.
    end();
    control_.store().clear();
    if (globals_.messages)
        globals_.messages->message(u"提示"_s, u"检索数据失败："_s + explainFailure(failure));
    emit finished();
}

void WindowRetrieval::dropDownsRead(const Result& result) {
    if (!result && globals_.messages) globals_.messages->message(u"提示"_s, result.error());
    // During a full retrieval the lists are only a part of the work, and finished is left to its
    // own end.
    if (!listsOnly_) return;
    listsOnly_ = false;
    emit finished();
}

void WindowRetrieval::cancel() {
    if (!background_.isRunning()) return;
    background_.cancel();
    // Stopping a read of the lists leaves the rows as they are, and there are no disabled controls
    // to restore.
    if (std::exchange(listsOnly_, false)) {
        emit finished();
        return;
    }
    unread_ = true;
    end();
    control_.store().clear();
    // The empty view is not the register's: the help line says why it is empty.
    if (globals_.helpLine) globals_.helpLine->setmicrohelp(u"检索已取消，未显示数据"_s);
    emit finished();
}

void WindowRetrieval::repeatWhenActivated() {
    repeat_ = true;
    followSheet();
}

// As a sheet the window is activated through its sub-window; on its own, as a
// window of its own.
void WindowRetrieval::followSheet() {
    auto* sheet = qobject_cast<QMdiSubWindow*>(window_.parentWidget());
    if (!repeat_ || !sheet) return;
    // This is reached again whenever the window's parent changes; the unique connection keeps one
    // activation from being answered twice.
    connect(sheet, &QMdiSubWindow::windowStateChanged, this, &WindowRetrieval::sheetStateChanged,
            Qt::UniqueConnection);
}

void WindowRetrieval::sheetStateChanged(Qt::WindowStates before, Qt::WindowStates now) {
    // Only the change from inactive to active counts, not a sheet being maximized while it is
    // active.
    if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) activated();
}

void WindowRetrieval::activated() {
    if (unread_)
        request(arguments_, done_);
    else if (!isRunning())
        listsOnly_ = background_.startDropDowns();
}

bool WindowRetrieval::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::ParentChange) followSheet();
        // A sheet is no window of its own and comes through sheetStateChanged instead, so one
        // activation is not handled by both ways.
        if (event->type() == QEvent::WindowActivate && window_.isWindow() && repeat_) activated();
        if (event->type() == QEvent::Close) cancel();
    }
    // The events are only watched and go on to the window as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace pelx
