#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace pelx {

// The font of every working window and its controls: 宋体, 10 points.
QFont windowFont();

// A command button in the windows' font, at its place in pixels; Enter on a
// focused button clicks it.
QPushButton* makeButton(const QString& caption, QRect geometry, QWidget* parent);

// The window draws on the system button-face colour.
void useButtonFace(QWidget* window);

// Closes a working window: the sheet that holds it when it is one, so that the
// frame's client area keeps no empty sheet.
bool closeWindow(QWidget* window);

// Brings a working window to the front, the sheet that holds it when it is one,
// so that a question about it is asked in front of it.
void bringToFront(QWidget* window);

// Whether the working window is the one in front: the active sheet when it is
// one, else the active window.
bool isInFront(const QWidget* window);

}  // namespace pelx
