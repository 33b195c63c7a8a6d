// pelx-startup-probe: the program's own start-up in its run directory, watched:
// prints "shown <resident kB>" when the login window is first painted, logs in
// as the administrator whose password is the first argument, prints
// "login <resident kB>" when the main frame is first painted, then quits.

#include "app/pelx_application.h"
#include "app/qt_setup.h"
#include "dataview/widgets/data_view_control.h"
#include "first_paint.h"

#include <QApplication>
#include <QPushButton>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

QWidget* topLevel(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible()) return widget;
    return nullptr;
}

void logIn(const QString& password) {
    QWidget* login = topLevel(u"w_login"_s);
    auto* form = login ? login->findChild<pelx::DataViewControl*>(u"dw_1"_s) : nullptr;
    auto* ok = login ? login->findChild<QPushButton*>(u"cb_1"_s) : nullptr;
    if (!form || !ok) {
        QApplication::exit(1);
        return;
    }
    form->setitem(1, u"name"_s, u"admin"_s);
    form->setitem(1, u"pwd"_s, password);
    ok->click();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTranslator qtTranslator;
    pelx::setUpQt(application, qtTranslator);
    const QString password = application.arguments().value(1);

    pelx::PelxApplication pelx;
    pelx.create();
    const bench::FirstPaint loggedIn(u"w_main"_s, u"login"_s, [] { QApplication::quit(); });
    const bench::FirstPaint shown(u"w_login"_s, u"shown"_s, [&password] { logIn(password); });
    const int result = pelx.open() ? application.exec() : 1;
    pelx.destroy();
    return result;
}
