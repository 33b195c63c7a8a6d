#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace pelx {

class DataViewControl;
struct Globals;

// What the report windows share: their font, their background and their controls.
QFont reportFont();
void paintButtonFace(QWidget* window);
QPushButton* reportButton(const QString& name, const QString& text, const QRect& units,
                          QWidget* window);
// Closes the window: its sheet when it is one.
void closeWindow(QWidget* window);
// dw_1 over the view, bound to sqlca.
DataViewControl* reportControl(Globals& globals, const QString& view, const QRect& units,
                               QWidget* window);

}  // namespace pelx
