#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace pelx {

// A command button in the windows' font, at its place in pixels; Enter on a
// focused button clicks it.
QPushButton* makeButton(const QString& caption, QRect geometry, QWidget* parent);

// The window draws on the system button-face colour.
void useButtonFace(QWidget* window);

}  // namespace pelx
