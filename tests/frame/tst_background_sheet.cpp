/*
 * Checks how the background sheet places and paints its picture, and what it shows without one.
 * Each test shows a sheet, passes init a picture path and the full-screen flag, and then reads
 * either the geometry of the child picture control or the pixels of a grabbed image. Outside full
 * screen the picture keeps its size and is centred, held to the left or top edge when it is too
 * large; in full screen it fills the sheet.
 */
#include "frame/background_sheet.h"
#include "frame/picture_control.h"
#include "support/test_environment.h"

#include <QImage>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QColor pictureColor(200, 40, 40);

// Each call writes to the same path, so a second picture replaces the first. BMP keeps the pixels
// exactly, which lets the tests compare colours for equality.
QString writePicture(const test::TestEnvironment& env, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(pictureColor);
    const QString path = env.filePath(u"picture.bmp"_s);
    image.save(path);
    return path;
}

PictureControl* pictureOf(BackgroundSheet& sheet) {
    return sheet.findChild<PictureControl*>(u"p_1"_s);
}

}  // namespace

class BackgroundSheetTest : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void drawsThePictureThoughDisabled();
    void missingPictureShowsPlainBackground();
};

void BackgroundSheetTest::layout_data() {
    QTest::addColumn<QSize>("sheet");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("centred") << QSize(1000, 600) << QSize(400, 200) << false
                             << QRect(300, 200, 400, 200);
    // (1007 - 400) × 0.5 = 303.5 and (601 - 200) × 0.5 = 200.5 both lose their half.
    QTest::newRow("half pixel truncated")
        << QSize(1007, 601) << QSize(400, 200) << false << QRect(303, 200, 400, 200);
    // Half of 300 - 400 would be -50; x is held at 0 while y is still centred at 200.
    QTest::newRow("wider than the sheet")
        << QSize(300, 600) << QSize(400, 200) << false << QRect(0, 200, 400, 200);
    QTest::newRow("taller than the sheet")
        << QSize(1000, 150) << QSize(400, 200) << false << QRect(300, 0, 400, 200);
    QTest::newRow("larger both ways")
        << QSize(301, 151) << QSize(400, 200) << false << QRect(0, 0, 400, 200);
    QTest::newRow("full screen stretched")
        << QSize(1000, 600) << QSize(400, 200) << true << QRect(0, 0, 1000, 600);
    // Both sides follow the sheet on their own: 400 × 200 becomes 300 × 100, without keeping the
    // proportions.
    QTest::newRow("full screen shrunk")
        << QSize(300, 100) << QSize(400, 200) << true << QRect(0, 0, 300, 100);
}

void BackgroundSheetTest::layout() {
    QFETCH(QSize, sheet);
    QFETCH(QSize, picture);
    QFETCH(bool, fullScreen);
    QFETCH(QRect, expected);
    test::TestEnvironment env;
    BackgroundSheet w_back;
    w_back.resize(640, 480);
    w_back.show();
    w_back.init(writePicture(env, picture), fullScreen);
    // Resizing after init checks that the layout follows the sheet and is not worked out just
    // once.
    w_back.resize(sheet);
    QCOMPARE(pictureOf(w_back)->geometry(), expected);

    // a new picture is laid out at once, without a resize
    w_back.init(writePicture(env, picture / 2), false);
    // The path is the same but the file is now half the size, so init has to read it again. For
    // the full-screen rows this also checks the way back to a centred picture: on a sheet 1000
    // wide, x = (1000 - 200) × 0.5 = 400.
    const QSize half = picture / 2;
    QCOMPARE(pictureOf(w_back)->size(), half);
    QCOMPARE(pictureOf(w_back)->x(), std::max(0, int((sheet.width() - half.width()) * 0.5)));
}

void BackgroundSheetTest::drawsThePictureThoughDisabled() {
    test::TestEnvironment env;
    BackgroundSheet w_back;
    w_back.resize(300, 200);
    w_back.show();
    w_back.init(writePicture(env, QSize(50, 40)), true);
    // Qt commonly greys the picture of a disabled widget, so the exact colour is checked while the
    // sheet is disabled.
    QVERIFY(!w_back.isEnabled());
    const QImage shown = w_back.grab().toImage();
    QCOMPARE(shown.pixelColor(150, 100), pictureColor);
    // The last pixel of the 300 × 200 sheet, to show that the stretched picture reaches the
    // corner.
    QCOMPARE(shown.pixelColor(299, 199), pictureColor);
}

void BackgroundSheetTest::missingPictureShowsPlainBackground() {
    test::TestEnvironment env;
    BackgroundSheet w_back;
    w_back.resize(300, 200);
    w_back.show();
    // The flag must make no difference when there is nothing to lay out.
    for (bool fullScreen : {true, false}) {
        w_back.init(u"background.bmp"_s, fullScreen);
        QVERIFY(!pictureOf(w_back)->hasPicture());
        const QImage shown = w_back.grab().toImage();
        QCOMPARE(shown.pixelColor(150, 100), BackgroundSheet::plainColor());
        QCOMPARE(shown.pixelColor(5, 5), BackgroundSheet::plainColor());
    }
    w_back.init(QString(), true);
    QCOMPARE(w_back.grab().toImage().pixelColor(150, 100), BackgroundSheet::plainColor());
}

}  // namespace pelx

// Widgets and grab() need a full QApplication, which this macro sets up.
QTEST_MAIN(pelx::BackgroundSheetTest)
#include "tst_background_sheet.moc"
