#include "dataview/widgets/context_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace pelx {

ContextMenu::ContextMenu(QWidget* control) : QObject(control), control_(control) {
    watch(control);
}

void ContextMenu::addEntries(Entries entries) {
    entries_ << std::move(entries);
}

// Every widget of the control, also those it makes later (the grid's editor),
// so that the menu opens on whatever has the mouse or the keyboard.
void ContextMenu::watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool ContextMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            watch(static_cast<QWidget*>(child));
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ContextMenu) return false;
    auto* target = static_cast<QWidget*>(watched);
    // A drop-down list or a menu is a window of its own, with its own keys.
    if (target->window() != control_->window()) return false;
    if (event->type() == QEvent::ContextMenu)
        return open(target, static_cast<QContextMenuEvent*>(event)->globalPos());
    // The context-menu key comes as a context-menu event from the platform;
    // Shift+F10 does not on X11.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
    openByKey(target);
    return true;
}

// As the context-menu key does: at the text cursor or the current cell.
void ContextMenu::openByKey(QWidget* target) {
    QRect at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (!at.isValid()) at = target->rect();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at.center(),
                            target->mapToGlobal(at.center()));
    QApplication::sendEvent(target, &event);
}

bool ContextMenu::open(QWidget* target, const QPoint& globalPos) {
    QMenu added;
    for (const Entries& entries : entries_) entries(added);
    if (added.isEmpty()) return false;
    auto* edit = qobject_cast<QLineEdit*>(target);
    QPointer<QMenu> menu = edit ? edit->createStandardContextMenu() : new QMenu(target);
    if (!menu->isEmpty()) menu->addSeparator();
    menu->addActions(added.actions());
    const QPointer<QWidget> window = target->window();
    menu->exec(globalPos);
    delete menu;
    // Without a window manager nothing else hands the keyboard back.
    if (window && window->isVisible() && !window->isActiveWindow()) window->activateWindow();
    return true;
}

}  // namespace pelx
