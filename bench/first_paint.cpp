/*
 * Filters the application's events until the named window, or a widget inside it, is painted, then
 * reports once and leaves the callback to the event loop.
 */
#include "first_paint.h"

#include "peak_memory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace bench {

FirstPaint::FirstPaint(QString window, QString label, std::function<void()> then)
    : window_(std::move(window)), label_(std::move(label)), then_(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (seen_ || event->type() != QEvent::Paint) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window()->objectName() != window_) return false;
    seen_ = true;
    std::printf("%s %lld\n", label_.toUtf8().constData(), residentKb());
    std::fflush(stdout);
    // After this paint has been delivered.
    QTimer::singleShot(0, this, then_);
    // False passes the event on, so the watched program still paints normally.
    return false;
}

}  // namespace bench
