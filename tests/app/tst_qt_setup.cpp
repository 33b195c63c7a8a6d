/*
 * Checks that pelx::setUpQt gives the application a window icon whose only size is 64 by 64 and
 * whose pixels equal those of the resource :/pelx.png.
 */
#include "app/qt_setup.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstQtSetup : public QObject {
    Q_OBJECT

private slots:
    void applicationIconIsTheProgramsPicture();
};

// The program's picture, as an icon that finds the file's format itself shows it.
void TstQtSetup::applicationIconIsTheProgramsPicture() {
    QTranslator translator;
    pelx::setUpQt(*qApp, translator);
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    const QImage picture = QIcon(u":/pelx.png"_s).pixmap(QSize(64, 64)).toImage();
    // Two null images compare equal, so the next comparison needs this check first.
    QVERIFY(!picture.isNull());
    QCOMPARE(icon.pixmap(QSize(64, 64)).toImage(), picture);
}

QTEST_MAIN(TstQtSetup)
#include "tst_qt_setup.moc"
