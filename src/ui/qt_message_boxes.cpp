#include "ui/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace pelx {
namespace {

QMessageBox::Icon boxIcon(MessageBoxes::Icon icon) {
    switch (icon) {
        case MessageBoxes::Information:
            return QMessageBox::Information;
        case MessageBoxes::Question:
            return QMessageBox::Question;
        case MessageBoxes::Exclamation:
            return QMessageBox::Warning;
        case MessageBoxes::StopSign:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The box lies over the window that asked. Once it is gone, that window takes
// the keyboard back itself: without a window manager nothing else would, and
// the operator's next keys would reach no field.
int runOver(QMessageBox& box, QWidget* behind) {
    const QPointer<QWidget> asking(behind);
    const int answer = box.exec();
    if (asking && asking->isVisible()) asking->activateWindow();
    return answer;
}

}  // namespace

void QtMessageBoxes::message(const QString& title, const QString& text) {
    QWidget* behind = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, behind);
    runOver(box, behind);
}

int QtMessageBoxes::ask(const QString& title, const QString& text, Icon icon) {
    QWidget* behind = QApplication::activeWindow();
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, behind);
    box.setDefaultButton(QMessageBox::No);
    return runOver(box, behind) == QMessageBox::Yes ? 1 : 2;
}

}  // namespace pelx
