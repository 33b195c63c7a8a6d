/*
 * Answers terminal options before Qt is set up, then runs the event loop only if open() left a
 * login window; otherwise the exit code is 0.
 */
#include "app/command_line.h"
#include "app/pelx_application.h"
#include "app/qt_setup.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = pelx::answerCommandLine(argc, argv)) return *answered;
    QApplication application(argc, argv);
    QTranslator qtTranslator;
    pelx::setUpQt(application, qtTranslator);

    pelx::PelxApplication pelx;
    pelx.create();
    const int result = pelx.open() ? application.exec() : 0;
    // Deletes the remaining windows while the QApplication still exists, as widgets require.
    pelx.destroy();
    return result;
}
