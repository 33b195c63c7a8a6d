// The catalogue rows of the reports windows: what each opens, with which view,
// and the title-bar buttons its sheet shows.
#include "dataview/widgets/data_view_control.h"
#include "window_fixture.h"
#include "windows/reports/reports_windows.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

// Runs one test body over three data rows, each naming a catalogue entry. The body looks the entry
// up, opens it through a WindowFixture and compares title, view and window flags with the row.
// QtTest pairs sheets_data() with sheets() by name, and QFETCH finds columns by name, so a rename
// has to be made in both.
class TstReportCatalogue : public QObject {
    Q_OBJECT
private slots:
    void sheets_data();
    void sheets();
};

void TstReportCatalogue::sheets_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("minimises");
    QTest::newRow("list") << u"w_pelxqd"_s << u"固定资产清单"_s << u"dw_pelxqd"_s << false;
    QTest::newRow("statistics") << u"w_pelxtj"_s << u"固定资产统计"_s << u"dw_pelxtj"_s << false;
    QTest::newRow("allocation") << u"w_zjfp"_s << u"折旧费用分配表"_s << u"dw_zjfp"_s << true;
}

void TstReportCatalogue::sheets() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, view);
    QFETCH(bool, minimises);
    // Kept in a local for the whole test, since entry is a plain pointer that may point into it.
    const WindowCatalog catalog = reportWindows();
    const WindowEntry* entry = findWindow(catalog, name);
    QVERIFY(entry);
    QCOMPARE(entry->title, title);
    WindowFixture fixture;
    QVERIFY2(fixture.db().isReady(), qPrintable(fixture.db().error()));
    fixture.open(*entry);
    QVERIFY(fixture.isOpen());
    QCOMPARE(fixture.dw_1()->store().definition().name, view);
    const Qt::WindowFlags flags = fixture.sheet()->windowFlags();
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The cast turns the masked flags into a plain bool to compare with the row's value.
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimises);
    QVERIFY(fixture.messages().shown().isEmpty());
}

QTEST_MAIN(TstReportCatalogue)
#include "tst_report_catalogue.moc"
