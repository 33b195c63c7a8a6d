#pragma once

#include <QString>
#include <Qt>

class QTableView;
class QWidget;

namespace pelx {
class DataViewControl;
}

namespace pelx::test {

// What the operator does, sent where the keyboard focus is.
void typeText(const QString& text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
QWidget* focused();
QString focusedText();

QTableView* gridOf(DataViewControl* control);
// Clicks the centre of a cell (row and column count from 1) or of a header label.
void clickCell(DataViewControl* control, int row, int column);
void clickHeader(DataViewControl* control, int column);

}  // namespace pelx::test
