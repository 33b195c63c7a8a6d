#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace pelx {

struct Globals;

// A working window the menu opens: its name (also the name of its one global
// reference), its title, its design size in window units and what builds it.
struct WindowEntry {
    QString name;
    QString title;
    QSize designSize;
    std::function<QWidget*(Globals&)> make;
};

// Every working window of the register, in menu order.
const QList<WindowEntry>& windowCatalog();

// The window of that name, nullptr when the register has none.
const WindowEntry* findWindow(const QString& name);

}  // namespace pelx
