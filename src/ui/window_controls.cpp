/*
 * Gives working windows their common look, and closes, raises or checks them. For the latter, a
 * QMdiSubWindow as direct parent is the sheet to act on.
 */
#include "ui/window_controls.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pelx {

QFont windowFont() {
    return QFont(u"宋体"_s, 10);
}

QPushButton* makeButton(const QString& caption, QRect geometry, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setFont(windowFont());
    button->setGeometry(geometry);
    button->setAutoDefault(true);
    return button;
}

void useButtonFace(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window->setPalette(palette);
    // A child widget does not paint its Window colour by itself without this.
    window->setAutoFillBackground(true);
}

bool closeWindow(QWidget* window) {
    // False when the window refuses to close.
    if (auto* sheet = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return sheet->close();
    return window->close();
}

bool isInFront(const QWidget* window) {
    auto* sheet = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!sheet) return window->isActiveWindow();
    return sheet->mdiArea() && sheet->mdiArea()->activeSubWindow() == sheet;
}

void bringToFront(QWidget* window) {
    auto* sheet = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    // A window outside a client area is left as it is.
    if (!sheet || !sheet->mdiArea()) return;
    // Restored before it is activated, so that its content is in sight.
    if (sheet->isMinimized()) sheet->showNormal();
    sheet->mdiArea()->setActiveSubWindow(sheet);
}

}  // namespace pelx
