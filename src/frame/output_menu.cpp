#include "frame/output_menu.h"

#include "frame/main_menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace pelx {

OutputMenu::OutputMenu(MainMenu& menu, QMdiArea& area) : QObject(&menu), menu_(menu), area_(area) {
    connect(&area, &QMdiArea::subWindowActivated, this, &OutputMenu::follow);
    connect(&menu, &MainMenu::output, this, &OutputMenu::run);
    // A sheet may begin or stop offering output while it stays in front.
    if (QMenu* entry = menu.group(MainMenu::kOutputGroup))
        connect(entry, &QMenu::aboutToShow, this, &OutputMenu::follow);
    follow();
    qApp->installEventFilter(this);
}

// The current sheet, also while another program has the keyboard.
OutputProvider* OutputMenu::front() const {
    QMdiSubWindow* sheet = area_.currentSubWindow();
    return sheet ? outputOf(sheet->widget()) : nullptr;
}

void OutputMenu::follow() {
    const bool offered = front() != nullptr;
    for (QAction* action : menu_.outputActions()) action->setEnabled(offered);
}

// A text field takes Ctrl+E (to the end of the line) and other keys for itself;
// in the frame the entries' own keys print and export all the same.
bool OutputMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != menu_.window()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : menu_.outputActions())
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed)
            return true;
    return false;
}

void OutputMenu::run(OutputAction action) {
    if (OutputProvider* output = front()) output->run(action);
}

}  // namespace pelx
