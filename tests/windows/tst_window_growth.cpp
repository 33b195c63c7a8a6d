// A list, card or report window opens at its design size; made larger, its data
// view grows by as much and shows more, made smaller it shrinks again, and its
// buttons stay where they are.
#include "dataview/widgets/data_view_control.h"
#include "ui/window_units.h"
#include "window_fixture.h"
#include "windows/assets/assets_windows.h"
#include "windows/maintenance/maintenance_windows.h"
#include "windows/reports/reports_windows.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// The catalogue is static because the returned reference points into it. The name must be one the
// catalogue holds.
const WindowEntry& entry(const QString& name) {
    static const WindowCatalog catalog = maintenanceWindows() + assetWindows() + reportWindows();
    return *findWindow(catalog, name);
}

// Takes only the window's direct children, as geometry() is relative to the parent and a button
// nested deeper would be measured from another origin.
QList<QRect> buttonPlaces(QWidget* window) {
    QList<QRect> places;
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        if (button->parentWidget() == window) places << button->geometry();
    return places;
}

// Handles pending events before returning, so that geometry read afterwards reflects the new size.
void resizeSheet(QMdiSubWindow* sheet, QSize size) {
    sheet->resize(size);
    QCoreApplication::processEvents();
}

}  // namespace

class TstWindowGrowth : public QObject {
    Q_OBJECT
private slots:
    void dataViewGrowsWithItsWindow_data();
    void dataViewGrowsWithItsWindow();
};

void TstWindowGrowth::dataViewGrowsWithItsWindow_data() {
    QTest::addColumn<QString>("window");
    for (const char* name :
         {"w_lbbh", "w_yhwh", "w_zclx", "w_zcjh", "w_pelxk", "w_pelxqd", "w_pelxtj", "w_zjfp"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstWindowGrowth::dataViewGrowsWithItsWindow() {
    QFETCH(QString, window);
    WindowFixture fixture(true);
    fixture.open(entry(window));
    QMdiSubWindow* sheet = fixture.sheet();
    const QSize opened = unitsToPixels(entry(window).designSize);
    QCOMPARE(sheet->size(), opened);
    DataViewControl* dw = fixture.dw_1();
    const QRect designed = dw->geometry();
    const QList<QRect> buttons = buttonPlaces(fixture.window());
    // Without this, a window with no buttons found would pass the later comparisons of two empty
    // lists.
    QVERIFY(!buttons.isEmpty());

    resizeSheet(sheet, opened + QSize(240, 160));
    // Only the right and bottom edges move: a view of 300 by 200 at the same top left corner would
    // become 540 by 360.
    QCOMPARE(dw->geometry(), designed.adjusted(0, 0, 240, 160));
    QCOMPARE(buttonPlaces(fixture.window()), buttons);

    // Sizes are counted from the opening size, not the last one, so this step takes 280 by 190 off
    // the enlarged sheet.
    resizeSheet(sheet, opened - QSize(40, 30));
    QCOMPARE(dw->geometry(), designed.adjusted(0, 0, -40, -30));

    // Back at the opening size the geometry must match exactly, which shows that repeated resizing
    // leaves no drift.
    resizeSheet(sheet, opened);
    QCOMPARE(dw->geometry(), designed);
    QCOMPARE(buttonPlaces(fixture.window()), buttons);
}

QTEST_MAIN(TstWindowGrowth)
#include "tst_window_growth.moc"
