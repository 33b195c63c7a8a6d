/*
 * Runs the built program as a child process, once per option, and checks its output, its exit code
 * and that it leaves no files behind. Each data row pairs an option with the text its output has
 * to begin with.
 */
#include "support/test_environment.h"

#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace pelx {

// The program as a person starts it from a terminal, with no display at all: an
// answer that needed a window or a connection would fail.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersAndEnds_data();
    void answersAndEnds();
};

void CommandLineTest::answersAndEnds_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    const QString version = u"pelx " PELX_VERSION "\n"_s;
    QTest::newRow("--version") << u"--version"_s << version;
    QTest::newRow("-v") << u"-v"_s << version;
    QTest::newRow("--help") << u"--help"_s << u"用法：pelx [选项]\n"_s;
    QTest::newRow("-h") << u"-h"_s << u"用法：pelx [选项]\n"_s;
}

void CommandLineTest::answersAndEnds() {
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    test::TestEnvironment env;
    QProcess program;
    QProcessEnvironment without = QProcessEnvironment::systemEnvironment();
    without.remove(u"DISPLAY"_s);
    without.remove(u"WAYLAND_DISPLAY"_s);
    // With xcb forced and both display variables removed, creating a GUI application would abort,
    // so a normal exit shows that the option is answered before that.
    without.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    program.setProcessEnvironment(without);
    program.start(u"" PELX_PROGRAM ""_s, {argument});
    QVERIFY(program.waitForFinished());
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(out.startsWith(expected), qPrintable(out));
    QCOMPARE(program.readAllStandardError(), QByteArray());
    // The letter h occurs in "-h" and "--help" but not in "-v" or "--version", so the paths are
    // expected from the help rows alone.
    if (argument.contains(u'h')) {
        QVERIFY2(out.contains(env.filePath(u"state/pelx/pelx.log"_s)), qPrintable(out));
        QVERIFY2(out.contains(env.filePath(u"data/pelx"_s)), qPrintable(out));
    }
    // The help names the log's path, yet printing it must not create the folder.
    QVERIFY(!QFile::exists(env.filePath(u"state"_s)));
    QVERIFY(!QFile::exists(env.filePath(u"config"_s)));
}

}  // namespace pelx

QTEST_GUILESS_MAIN(pelx::CommandLineTest)
#include "tst_command_line.moc"
