#include "ui/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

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

}  // namespace

void QtMessageBoxes::message(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

int QtMessageBoxes::ask(const QString& title, const QString& text, Icon icon) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? 1 : 2;
}

}  // namespace pelx
