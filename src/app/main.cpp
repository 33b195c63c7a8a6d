#include "app/pelx_application.h"
#include "app/qt_setup.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTranslator qtTranslator;
    pelx::setUpQt(application, qtTranslator);

    pelx::PelxApplication pelx;
    pelx.create();
    const int result = pelx.open() ? application.exec() : 0;
    pelx.destroy();
    return result;
}
