#include "frame/output_menu.h"

#include "frame/main_menu.h"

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

void OutputMenu::run(OutputAction action) {
    if (OutputProvider* output = front()) output->run(action);
}

}  // namespace pelx
