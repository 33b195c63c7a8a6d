#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace pelx {

class DataViewControl;
struct Globals;

// What the report windows share: their controls.
QPushButton* reportButton(const QString& name, const QString& text, const QRect& units,
                          QWidget* window);
// dw_1 over the view, bound to sqlca, growing with its window.
DataViewControl* reportControl(Globals& globals, const QString& view, const QRect& units,
                               QWidget* window);

}  // namespace pelx
