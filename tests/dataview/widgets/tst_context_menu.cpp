#include "control_test_fixture.h"
#include "control_test_keys.h"
#include "dataview/widgets/context_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

enum Way { RightClick, MenuKey, ShiftF10 };

// Opens the context menu on `target` the way the operator does. A right click
// goes through the window, as the platform delivers it; the context-menu key
// arrives from the platform as a context-menu event at the keyboard's widget.
void openMenu(QWidget* target, Way way, std::optional<QPoint> at = {}) {
    const QPoint centre = at.value_or(target->rect().center());
    switch (way) {
        case RightClick:
            QTest::mouseClick(target->window()->windowHandle(), Qt::RightButton, {},
                              target->mapTo(target->window(), centre));
            return;
        case MenuKey: {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, centre,
                                    target->mapToGlobal(centre));
            QApplication::sendEvent(target, &event);
            return;
        }
        case ShiftF10:
            QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
            return;
    }
}

// What the menu showed: its entries' texts (nothing when no menu opened); the
// entry `choose` is chosen with the keyboard, else the menu is closed.
QStringList useMenu(const std::function<void()>& open, const QString& choose = {}) {
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? u"-"_s : action->text());
            if (!choose.isEmpty() && action->text() == choose) chosen = action;
        }
        if (!chosen) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    open();
    QCoreApplication::processEvents();
    return entries;
}

QLineEdit* fieldOf(DataViewControl* dw, const QString& column) {
    return dw->findChild<QLineEdit*>(column);
}

}  // namespace

Q_DECLARE_METATYPE(Way)

// The context menu of a data view control: what a window adds follows the
// field's own edit entries, whichever way the menu is opened, on a card and on
// a grid; where nothing is added, everything keeps its own menu.
class TstContextMenu : public QObject {
    Q_OBJECT
private slots:
    void addedEntriesFollowTheFieldsOwn_data();
    void addedEntriesFollowTheFieldsOwn();
    void nothingAddedLeavesTheFieldsOwnMenu();
    void chosenEntryRuns();
    void gridCellAndItsEditorOpenIt_data();
    void gridCellAndItsEditorOpenIt();
};

void TstContextMenu::addedEntriesFollowTheFieldsOwn_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("right click") << RightClick;
    QTest::newRow("context-menu key") << MenuKey;
    QTest::newRow("Shift+F10") << ShiftF10;
}

void TstContextMenu::addedEntriesFollowTheFieldsOwn() {
    QFETCH(Way, way);
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    dw->contextMenu().addEntries([](QMenu& menu) { menu.addAction(u"甲"_s); });
    dw->contextMenu().addEntries([](QMenu& menu) { menu.addAction(u"乙"_s); });
    dw->setcolumn(u"名称"_s);
    dw->setfocus();
    QLineEdit* field = fieldOf(dw, u"名称"_s);
    QCOMPARE(focused(), field);
    const QStringList entries = useMenu([&] { openMenu(field, way); });
    QVERIFY2(entries.size() > 3, qPrintable(entries.join(u'|')));
    QCOMPARE(entries.mid(entries.size() - 3), (QStringList{u"-"_s, u"甲"_s, u"乙"_s}));
    QTRY_COMPARE(focused(), field);
    QCOMPARE(dw->getrow(), 1);
}

void TstContextMenu::nothingAddedLeavesTheFieldsOwnMenu() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    dw->contextMenu().addEntries([](QMenu&) {});
    dw->setfocus();
    auto* field = qobject_cast<QLineEdit*>(focused());
    QVERIFY(field);
    QStringList own;
    const std::unique_ptr<QMenu> standard(field->createStandardContextMenu());
    for (QAction* action : standard->actions())
        own << (action->isSeparator() ? u"-"_s : action->text());
    QVERIFY(!own.isEmpty());
    QCOMPARE(useMenu([&] { openMenu(field, MenuKey); }), own);
    QCOMPARE(useMenu([&] { openMenu(field, ShiftF10); }), own);
    // on the card itself, outside the fields, no menu at all
    QWidget* card = fieldOf(dw, u"名称"_s)->parentWidget();
    const QPoint belowTheFields(2, card->height() - 2);
    QCOMPARE(card->childAt(belowTheFields), nullptr);
    QVERIFY(useMenu([&] { openMenu(card, RightClick, belowTheFields); }).isEmpty());
}

void TstContextMenu::chosenEntryRuns() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    int ran = 0;
    dw->contextMenu().addEntries(
        [&ran, dw](QMenu& menu) { menu.addAction(u"甲"_s, dw, [&ran] { ++ran; }); });
    dw->setfocus();
    useMenu([&] { openMenu(focused(), ShiftF10); }, u"甲"_s);
    QCOMPARE(ran, 1);
}

void TstContextMenu::gridCellAndItsEditorOpenIt_data() {
    QTest::addColumn<bool>("editing");
    QTest::newRow("cell") << false;
    QTest::newRow("editor") << true;
}

void TstContextMenu::gridCellAndItsEditorOpenIt() {
    QFETCH(bool, editing);
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    dw->contextMenu().addEntries([](QMenu& menu) { menu.addAction(u"甲"_s); });
    dw->setfocus();
    if (editing) typeText(u"x"_s);
    QWidget* target = focused();
    QCOMPARE(qobject_cast<QLineEdit*>(target) != nullptr, editing);
    QCOMPARE(useMenu([&] { openMenu(target, ShiftF10); }).last(), u"甲"_s);
    QCOMPARE(useMenu([&] { openMenu(target, RightClick); }).last(), u"甲"_s);
}

QTEST_MAIN(TstContextMenu)
#include "tst_context_menu.moc"
