#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace pelx {

struct Globals;

// A working window the menu opens: its name (also the name of its one global
// reference), its title, its design size in window units, the buttons of its
// title bar and what builds it; or a command the menu runs.
struct WindowEntry {
    QString name;
    QString title;
    QSize designSize;
    Qt::WindowFlags titleBar;
    std::function<QWidget*(Globals&)> make;
    // An entry that does its work at once instead of opening a sheet (a backup).
    std::function<void()> run = {};
};

using WindowCatalog = QList<WindowEntry>;

// A title bar with the control menu and its close box only.
inline constexpr Qt::WindowFlags controlMenuOnly =
    Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The window of that name in `catalog`, nullptr when it has none.
const WindowEntry* findWindow(const WindowCatalog& catalog, const QString& name);

}  // namespace pelx
