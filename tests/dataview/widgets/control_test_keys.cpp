/*
 * Simulates the operator's keyboard and mouse. Keys go to whichever widget has the focus, so a
 * test focuses the control first; clicks are aimed at the grid found inside the control.
 */
#include "control_test_keys.h"

#include "dataview/widgets/data_view_control.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace pelx::test {

QWidget* focused() {
    return QApplication::focusWidget();
}

void typeText(const QString& text) {
    for (const QChar c : text) {
        // Looked up anew for each character, because the first one typed on a grid cell can open
        // an editor that takes the focus.
        QWidget* target = focused();
        if (!target) return;
        // Key code 0 with the character as text allows Chinese characters, which have no key of
        // their own.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWidget* target = focused()) QTest::keyClick(target, key, modifiers);
}

QString focusedText() {
    auto* edit = qobject_cast<QLineEdit*>(focused());
    // Gives an empty text as well when the focus is not on a line edit.
    return edit ? edit->text() : QString();
}

QTableView* gridOf(DataViewControl* control) {
    return control->findChild<QTableView*>();
}

void clickCell(DataViewControl* control, int row, int column) {
    QTableView* grid = gridOf(control);
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, column - 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

void clickHeader(DataViewControl* control, int column) {
    QHeaderView* header = gridOf(control)->horizontalHeader();
    // The viewport position takes scrolling into account; a section at 100 that is 80 wide is
    // clicked at 140.
    const int x = header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

}  // namespace pelx::test
