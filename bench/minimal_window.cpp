// pelx-minimal-window: the start-up limit of a Qt Widgets program: one window
// with a focused line edit, so that accessibility and input start as for the
// login window. Prints "shown <resident kB>" once it is painted, then quits.

#include "first_paint.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setObjectName(u"window"_s);
    auto* edit = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(edit);
    const bench::FirstPaint shown(u"window"_s, u"shown"_s, [] { QApplication::quit(); });
    window.show();
    edit->setFocus();
    return application.exec();
}
