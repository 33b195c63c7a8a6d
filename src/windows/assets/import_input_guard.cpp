/*
 * Filters the events of the whole application from construction to destruction. Keyboard, mouse
 * and close events are swallowed, and a press of Escape sets stopAsked_, which stays set for the
 * writer to poll.
 */
#include "windows/assets/import_input_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace pelx {

ImportInputGuard::ImportInputGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

ImportInputGuard::~ImportInputGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ImportInputGuard::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) stopAsked_ = true;
            return true;
        case QEvent::Close:
            // A close event starts out accepted, so swallowing it alone would still let the window
            // close.
            event->ignore();
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        // Painting and timers pass, so progress can still be drawn.
        default:
            return false;
    }
}

}  // namespace pelx
