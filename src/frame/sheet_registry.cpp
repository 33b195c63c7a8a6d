/*
 * Looks a sheet up by name before building one, so make runs only when no live sheet is
 * registered. The map holds QPointers, which turn null once a sheet is destroyed; a later opening
 * then replaces the stale entry.
 */
#include "frame/sheet_registry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace pelx {

SheetRegistry::SheetRegistry(QMdiArea& area) : area_(area) {}

QMdiSubWindow* SheetRegistry::openSheet(const QString& name, const std::function<QWidget*()>& make,
                                        QSize size, Qt::WindowFlags titleBar) {
    if (QMdiSubWindow* open = sheet(name)) {
        bringToFront(open);
        return open;
    }
    QWidget* window = make();
    if (window->objectName().isEmpty()) window->setObjectName(name);
    QMdiSubWindow* opened = area_.addSubWindow(window, titleBar);
    const QSize client = area_.viewport()->size();
    opened->resize(size);
    // A sheet larger than the client area starts at 0 instead of outside it: a 1400 wide sheet in
    // 1000 gives -200, raised to 0.
    opened->move(std::max(0, (client.width() - size.width()) / 2),
                 std::max(0, (client.height() - size.height()) / 2));
    opened->show();
    area_.setActiveSubWindow(opened);
    sheets_.insert(name, opened);
    return opened;
}

QMdiSubWindow* SheetRegistry::sheet(const QString& name) const {
    return sheets_.value(name).data();
}

void SheetRegistry::bringToFront(QMdiSubWindow* sheet) {
    if (sheet->isMinimized()) sheet->showNormal();
    area_.setActiveSubWindow(sheet);
    sheet->raise();
}

}  // namespace pelx
