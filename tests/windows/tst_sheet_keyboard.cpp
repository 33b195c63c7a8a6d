/*
 * Opens two sheets in one main frame, sends key presses and checks which sheet is active and which
 * widget has the focus. TwoSheets does the setup and keeps both sheets, so that a test can compare
 * the active sheet with `front` or `behind` after its keys. The round trip runs over each window
 * of the catalogue, with and without demo data, while the other tests use w_pelxk in front of
 * w_lbbh. A test makes its WindowFixture before its TwoSheets, because the frame works on the
 * fixture's globals and has to be destroyed first.
 */
#include "control_test_keys.h"
#include "dataview/widgets/data_view_control.h"
#include "frame/main_frame.h"
#include "frame/main_menu.h"
#include "window_fixture.h"
#include "windows/assets/assets_windows.h"
#include "windows/maintenance/maintenance_windows.h"
#include "windows/reports/reports_windows.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

WindowCatalog everyWindow() {
    return maintenanceWindows() + assetWindows() + reportWindows();
}

// A frame over the register with two sheets open: `other`, then `window` in
// front, their rows retrieved.
struct TwoSheets {
    TwoSheets(WindowFixture& f, const QString& window, const QString& other)
        : frame(f.globals(), everyWindow(), u"x"_s) {
        // The frame is a member, not a heap object, so Qt must not delete it when it closes.
        frame.setAttribute(Qt::WA_DeleteOnClose, false);
        frame.open();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks depend on this wait.
        if (!QTest::qWaitForWindowActive(&frame)) qWarning("the frame is not active");
        // Each sheet is picked up as the active one straight after its signal, which relies on the
        // sheet being opened before emit returns.
        emit frame.menu()->openWindow(other);
        behind = frame.clientArea()->activeSubWindow();
        emit frame.menu()->openWindow(window);
        front = frame.clientArea()->activeSubWindow();
        // Controls can be disabled while rows are read and would then drop out of the tab order,
        // so both sheets have to finish first.
        if (!waitForRetrievals(behind->widget()) || !waitForRetrievals(front->widget()))
            qWarning("a sheet's retrieval did not end");
    }
    QMdiSubWindow* active() const { return frame.clientArea()->activeSubWindow(); }

    MainFrame frame;
    QMdiSubWindow* behind = nullptr;
    QMdiSubWindow* front = nullptr;
};

// Names a widget for a failure message; null is allowed, since the focus may have gone nowhere.
QString describe(const QWidget* w) {
    return w ? w->objectName() + u'/' + QString::fromLatin1(w->metaObject()->className())
             : u"(none)"_s;
}

}  // namespace

// Tab and Shift+Tab go round the sheet that has the keyboard, whatever control
// holds it; only the frame's Ctrl+Tab moves to another sheet.
class TstSheetKeyboard : public QObject {
    Q_OBJECT
private slots:
    void tabGoesRoundTheSheet_data();
    void tabGoesRoundTheSheet();
    void tabFromTheCardsEndsStaysOnTheCard_data();
    void tabFromTheCardsEndsStaysOnTheCard();
    void ctrlTabChangesTheSheet();
};

void TstSheetKeyboard::tabGoesRoundTheSheet_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("demo");
    for (const WindowEntry& entry : everyWindow()) {
        QTest::addRow("%s fresh", qPrintable(entry.name)) << entry.name << false;
        QTest::addRow("%s demo", qPrintable(entry.name)) << entry.name << true;
    }
}

void TstSheetKeyboard::tabGoesRoundTheSheet() {
    QFETCH(QString, window);
    QFETCH(bool, demo);
    WindowFixture f(demo);
    // The second sheet must differ from the one tested: w_pelxk is paired with w_lbbh, and any
    // other window, w_lbbh included, with w_pelxk.
    TwoSheets s(f, window, window == u"w_pelxk"_s ? u"w_lbbh"_s : u"w_pelxk"_s);
    QCOMPARE(s.front->widget()->objectName(), window);
    QSet<QWidget*> reached;
    for (bool forward : {true, false}) {
        // The checks run after each of the 50 presses in a direction, so a failure names the first
        // widget reached outside the sheet.
        for (int i = 0; i < 50; ++i) {
            pressKey(forward ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* focus = QApplication::focusWidget();
            QCOMPARE(s.active(), s.front);
            QVERIFY2(s.front->isAncestorOf(focus), qPrintable(describe(focus)));
            reached.insert(focus);
        }
    }
    // A focus that never moved would pass all the checks above; two different widgets at least
    // show that the keys had an effect.
    QVERIFY(reached.size() > 1);
}

void TstSheetKeyboard::tabFromTheCardsEndsStaysOnTheCard_data() {
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("forward");
    for (bool demo : {false, true}) {
        const char* which = demo ? "demo" : "fresh";
        QTest::addRow("%s: Tab from 折旧率", which) << demo << u"折旧率"_s << true;
        QTest::addRow("%s: Shift+Tab from 固定资产编号", which)
            << demo << u"固定资产编号"_s << false;
    }
}

void TstSheetKeyboard::tabFromTheCardsEndsStaysOnTheCard() {
    QFETCH(bool, demo);
    QFETCH(QString, column);
    QFETCH(bool, forward);
    WindowFixture f(demo);
    TwoSheets s(f, u"w_pelxk"_s, u"w_lbbh"_s);
    auto* dw_1 = s.front->widget()->findChild<DataViewControl*>(u"dw_1"_s);
    // A result of 1 means that the column was accepted; otherwise the key would be pressed from
    // some other field.
    QCOMPARE(dw_1->setcolumn(column), 1);
    dw_1->setfocus();
    QWidget* field = QApplication::focusWidget();
    QVERIFY(dw_1->isAncestorOf(field));
    pressKey(forward ? Qt::Key_Tab : Qt::Key_Backtab);
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(s.active(), s.front);
    // Both halves matter: the focus has to leave the card, yet stay within the sheet that holds
    // it.
    QVERIFY2(s.front->isAncestorOf(focus) && !dw_1->isAncestorOf(focus),
             qPrintable(describe(focus)));
    QVERIFY(f.messages().shown().isEmpty());
    // and back into the card where it was left
    pressKey(forward ? Qt::Key_Backtab : Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field);
}

void TstSheetKeyboard::ctrlTabChangesTheSheet() {
    WindowFixture f;
    TwoSheets s(f, u"w_pelxk"_s, u"w_lbbh"_s);
    pressKey(Qt::Key_Tab, Qt::ControlModifier);
    // With just two sheets open, leaving the front one can only lead to the one behind.
    QCOMPARE(s.active(), s.behind);
    QVERIFY(s.behind->isAncestorOf(QApplication::focusWidget()));
}

QTEST_MAIN(TstSheetKeyboard)
#include "tst_sheet_keyboard.moc"
