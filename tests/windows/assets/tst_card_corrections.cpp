/*
 * Works through the asset card window mostly from the keyboard. openCards() opens it and puts the
 * focus in the name field, where typed text and page keys then go; cardEntries() opens the context
 * menu on that field, reports the card's two entries and may choose one. Tests compare three
 * things afterwards: the messages, the window's row and its status, and the table as read by a
 * separate select. A held lock or a second connection plays another desk that gets in the way.
 */
#include "control_test_keys.h"
#include "dataview/widgets/data_view_control.h"
#include "support/lock_holder.h"
#include "window_fixture.h"
#include "windows/assets/assets_windows.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// These must match the window's texts exactly: cardEntries() finds the menu entries by them, and
// the tests compare the questions with them.
const QString kSaveCard = u"保存对此卡片的修改"_s;
const QString kDeleteCard = u"删除此卡片"_s;
const QString kAskSave = u"您确定要保存当前信息吗?"_s;
const QString kAskDelete = u"您确定要删除吗?"_s;

// The card's own entries as the context-menu key shows them on the focused
// field ("删除此卡片 off" when disabled); `choose` is chosen with the keyboard.
QStringList cardEntries(const QString& choose = {}) {
    QStringList entries;
    // Set before the menu is asked for, because sendEvent() below may not return while the menu is
    // open. The captures are references to locals, so the timer has to run before this function
    // returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No menu came up, so the list stays empty.
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            // Other entries of the field's menu are passed over, so expected lists name just the
            // card's two.
            if (action->text() != kSaveCard && action->text() != kDeleteCard) continue;
            entries << action->text() + (action->isEnabled() ? QString() : u" off"_s);
            if (action->text() == choose) chosen = action;
        }
        // An open menu would keep waiting for a choice, so it is closed when there is nothing to
        // choose or the entry is missing.
        if (!chosen) {
            menu->close();
            return;
        }
        // Return triggers the active entry, so it is set first.
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QWidget* field = focused();
    const QPoint centre = field->rect().center();
    // The Keyboard reason makes this the menu key and not a right click; the centre of the field
    // stands in for a mouse position, in local and global coordinates.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, centre, field->mapToGlobal(centre));
    QApplication::sendEvent(field, &key);
    // If no menu held up sendEvent(), the timer has not run yet; it runs here, while the locals it
    // refers to still exist.
    QCoreApplication::processEvents();
    return entries;
}

// The outcome a failure message begins with.
QString outcome(const QString& text) {
    // "保存失败\n第1行…" gives "保存失败"; a text without a line break comes back whole.
    return text.section(u'\n', 0, 0);
}

}  // namespace

// The asset card's position beside its buttons, and the administrator's
// correction and deletion of a stored card through the card's context menu.
class TstCardCorrections : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void positionFollowsTheCard();
    void positionOfAnEmptyRegister();
    void entriesAreTheAdministratorsOnly_data();
    void entriesAreTheAdministratorsOnly();
    void correctionIsSaved();
    void correctionDeclinedStaysPending();
    void lockedCorrectionFailsAndStaysPending();
    void cardIsDeleted();
    void deletionDeclinedKeepsTheCard();
    void lockedDeletionBringsTheCardBack();
    void deletionWaitsForOtherChanges();
    void newCardHasNeitherEntry();
    void cardChangedElsewhereIsNotWrittenOver();
    void newCardWithTheDefaultRateDeleted();

private:
    // Messages from opening are cleared so that tests can compare the complete list of what their
    // own steps showed. The column is set before the focus, so typing starts in the name.
    void openCards() {
        f->open(*findWindow(assetWindows(), u"w_pelxk"_s));
        f->messages().clear();
        f->dw_1()->setcolumn(u"固定资产名称"_s);
        f->dw_1()->setfocus();
    }
    QString position() const { return f->window()->findChild<QLabel*>(u"st_1"_s)->text(); }
    // Reads the table, not the window. With no such card the list is empty and value(0) gives a
    // null string, which is how cardIsDeleted() tells that the card is gone.
    QString storedName(const QString& code) {
        return f->db()
            .texts(u"select 固定资产名称 from 固定资产 where 固定资产编号 = '%1'"_s.arg(code))
            .value(0);
    }
    int assetCount() { return f->db().texts(u"select count(*) from 固定资产"_s).value(0).toInt(); }
    QString code(int row) const { return f->dw_1()->getitemstring(row, u"固定资产编号"_s); }
    // Rows count from 1, which leaves 0 free to mean that the card is not in the window.
    int rowOf(const QString& asset) const {
        for (int row = 1; row <= f->dw_1()->rowcount(); ++row)
            if (code(row) == asset) return row;
        return 0;
    }

    std::unique_ptr<WindowFixture> f;
};

void TstCardCorrections::init() {
    // The flag is false for one test alone. It is found by its name as text, so renaming that slot
    // without this string would give it the same fixture as the others.
    f = std::make_unique<WindowFixture>(QByteArray(QTest::currentTestFunction()) !=
                                        "positionOfAnEmptyRegister");
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
}

void TstCardCorrections::cleanup() {
    f.reset();
}

void TstCardCorrections::positionFollowsTheCard() {
    openCards();
    const int cards = f->dw_1()->rowcount();
    // With more than two cards, the second is neither the first nor the last, so the three
    // positions checked below differ.
    QVERIFY(cards > 2);
    QLabel* label = f->window()->findChild<QLabel*>(u"st_1"_s);
    QCOMPARE(position(), u"第 1 张，共 %1 张"_s.arg(cards));
    QVERIFY(label->isVisible());
    // The label stands to the right of cb_5 without overlapping it.
    QVERIFY(label->geometry().left() > f->button(u"cb_5"_s)->geometry().right());
    // A screen reader gets the accessible name, so it has to follow the position as the visible
    // text does.
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), position());
    pressKey(Qt::Key_PageDown);
    QCOMPARE(position(), u"第 2 张，共 %1 张"_s.arg(cards));
    pressKey(Qt::Key_End, Qt::ControlModifier);
    // One arg() fills both places of %1: with 12 cards this is "第 12 张，共 12 张".
    QCOMPARE(position(), u"第 %1 张，共 %1 张"_s.arg(cards));
    pressKey(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(position(), u"第 1 张，共 %1 张"_s.arg(cards));
    f->click(u"cb_1"_s);
    // An unsaved new card counts at once: 12 cards become "第 13 张，共 13 张".
    QCOMPARE(position(), u"第 %1 张，共 %1 张"_s.arg(cards + 1));
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), position());
}

void TstCardCorrections::positionOfAnEmptyRegister() {
    openCards();
    // With nothing stored the window still shows one card, so the position does not read 0.
    QCOMPARE(position(), u"第 1 张，共 1 张"_s);
}

// For the administrator saving is off because nothing has been changed yet, while deleting is
// available. The operator does not see the entries at all, not even disabled.
void TstCardCorrections::entriesAreTheAdministratorsOnly_data() {
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("administrator")
        << u"管理员"_s << QStringList{kSaveCard + u" off"_s, kDeleteCard};
    QTest::newRow("operator") << u"操作员"_s << QStringList{};
}

void TstCardCorrections::entriesAreTheAdministratorsOnly() {
    QFETCH(QString, rights);
    QFETCH(QStringList, entries);
    // The other tests leave the rights alone and depend on the fixture's own giving the two
    // entries.
    f->globals().ls_qx = rights;
    openCards();
    QCOMPARE(cardEntries(), entries);
    QVERIFY(f->messages().shown().isEmpty());
}

// Typed into a stored card, a correction is saved as "确定" saves, and the
// window stays as it was: the cards editable, "确定" disabled.
void TstCardCorrections::correctionIsSaved() {
    openCards();
    pressKey(Qt::Key_PageDown);
    const QString asset = code(2);
    typeText(u"更正的名称"_s);
    // The list shows the entries as they were before the choice. Return has not been pressed, so
    // text still being edited must already enable saving and be part of what is saved.
    QCOMPARE(cardEntries(kSaveCard), (QStringList{kSaveCard, kDeleteCard}));
    // No answer was queued; the question then counts as answered with yes.
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    QVERIFY(f->messages().shown().first().question);
    QCOMPARE(storedName(asset), u"更正的名称"_s);
    QCOMPARE(f->dw_1()->store().modifiedCount(), 0);
    QCOMPARE(f->dw_1()->getrow(), 2);
    QVERIFY(f->dw_1()->store().isEditable(1));
    QVERIFY(f->button(u"cb_1"_s)->isEnabled());
    QVERIFY(!f->button(u"cb_4"_s)->isEnabled());
    QCOMPARE(cardEntries(), (QStringList{kSaveCard + u" off"_s, kDeleteCard}));
}

// Answering 2 must leave the table as it was and the typed name in the window, with the row still
// marked as modified so that it can be saved later.
void TstCardCorrections::correctionDeclinedStaysPending() {
    openCards();
    const QString before = storedName(code(1));
    typeText(u"新名称"_s);
    // Return takes the text into the row before the menu is opened.
    pressKey(Qt::Key_Return);
    f->messages().answer({2});
    cardEntries(kSaveCard);
    QCOMPARE(f->messages().texts(), QStringList{kAskSave});
    QCOMPARE(storedName(code(1)), before);
    QCOMPARE(f->dw_1()->getitemstring(1, u"固定资产名称"_s), u"新名称"_s);
    QCOMPARE(f->dw_1()->store().rowStatus(1), RowStatus::DataModified);
}

void TstCardCorrections::lockedCorrectionFailsAndStaysPending() {
    PELX_FILE_ONLY();
    openCards();
    const QString asset = code(1);
    const QString before = storedName(asset);
    typeText(u"新名称"_s);
    {
        // Another writer holds the database file for the length of this block. The save is tried
        // inside it; leaving the block releases the lock, which the second save needs.
        test::LockHolder other(f->db().file(), test::LockHolder::Writing);
        QVERIFY2(other.holding(), qPrintable(other.error()));
        cardEntries(kSaveCard);
    }
    QCOMPARE(f->messages().shown().size(), 2);
    // Only the first line is compared, as the rest depends on the cause.
    QCOMPARE(outcome(f->messages().lastText()), u"保存失败"_s);
    QCOMPARE(storedName(asset), before);
    // The correction is still pending, so the save below works without typing it again.
    QCOMPARE(f->dw_1()->store().rowStatus(1), RowStatus::DataModified);
    f->messages().clear();
    cardEntries(kSaveCard);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    QCOMPARE(storedName(asset), u"新名称"_s);
}

void TstCardCorrections::cardIsDeleted() {
    openCards();
    const int cards = f->dw_1()->rowcount();
    pressKey(Qt::Key_PageDown);
    const QString asset = code(2);
    // The card after the deleted one is noted now, since it must move up into row 2.
    const QString next = code(3);
    cardEntries(kDeleteCard);
    QCOMPARE(f->messages().texts(), (QStringList{kAskDelete, u"删除成功"_s}));
    QVERIFY(f->messages().shown().first().question);
    QCOMPARE(f->messages().shown().first().title, u"提示"_s);
    QCOMPARE(assetCount(), cards - 1);
    QVERIFY(storedName(asset).isNull());
    QCOMPARE(f->dw_1()->rowcount(), cards - 1);
    QCOMPARE(code(2), next);
    // The position keeps its number while the total drops: from 2 of 12 to 2 of 11.
    QCOMPARE(position(), u"第 2 张，共 %1 张"_s.arg(cards - 1));
    // The deletion must not stay pending in the store after it was written.
    QVERIFY(!f->dw_1()->store().modifiedCount() && !f->dw_1()->store().deletedCount());
}

void TstCardCorrections::deletionDeclinedKeepsTheCard() {
    openCards();
    const int cards = f->dw_1()->rowcount();
    // Declining leaves both the table and the window with their full number of cards.
    f->messages().answer({2});
    cardEntries(kDeleteCard);
    QCOMPARE(f->messages().texts(), QStringList{kAskDelete});
    QCOMPARE(assetCount(), cards);
    QCOMPARE(f->dw_1()->rowcount(), cards);
}

// Nothing else was pending: the card comes back as stored, where it was.
void TstCardCorrections::lockedDeletionBringsTheCardBack() {
    PELX_FILE_ONLY();
    openCards();
    const int cards = f->dw_1()->rowcount();
    pressKey(Qt::Key_PageDown);
    const QString asset = code(2);
    {
        // The deletion is confirmed while the lock is held, so the write fails after the question
        // was answered.
        test::LockHolder other(f->db().file(), test::LockHolder::Writing);
        QVERIFY2(other.holding(), qPrintable(other.error()));
        cardEntries(kDeleteCard);
    }
    QCOMPARE(f->messages().shown().size(), 2);
    QCOMPARE(outcome(f->messages().lastText()), u"删除失败"_s);
    QCOMPARE(assetCount(), cards);
    QCOMPARE(f->dw_1()->rowcount(), cards);
    QCOMPARE(f->dw_1()->getrow(), 2);
    QCOMPARE(code(2), asset);
    // A deletion left in the store would go out with the next save, although the user was told it
    // had failed.
    QVERIFY(!f->dw_1()->store().deletedCount());
}

// A deletion is written at once; with another card changed it would write that
// change too, unasked, so it waits until that change is saved.
void TstCardCorrections::deletionWaitsForOtherChanges() {
    openCards();
    typeText(u"新名称"_s);
    pressKey(Qt::Key_PageDown);
    // Card 1 is changed and card 2 is shown: saving is off because this card has no change,
    // deleting because card 1 has one.
    QCOMPARE(cardEntries(), (QStringList{kSaveCard + u" off"_s, kDeleteCard + u" off"_s}));
    pressKey(Qt::Key_PageUp);
    // On the changed card itself deleting stays available, since no other card's change is
    // pending.
    QCOMPARE(cardEntries(kSaveCard), (QStringList{kSaveCard, kDeleteCard}));
    pressKey(Qt::Key_PageDown);
    QCOMPARE(cardEntries(), (QStringList{kSaveCard + u" off"_s, kDeleteCard}));
}

void TstCardCorrections::newCardHasNeitherEntry() {
    openCards();
    f->click(u"cb_1"_s);
    // The click moved the focus to the button; typing and the menu need it back in the card.
    f->dw_1()->setfocus();
    typeText(u"新卡片"_s);
    // Even with text typed in, a card that is not in the register yet can be neither corrected nor
    // deleted from the menu.
    QCOMPARE(cardEntries(), (QStringList{kSaveCard + u" off"_s, kDeleteCard + u" off"_s}));
}

// Another desk saved the card first: its name is not written over, nor is the
// card it changed deleted; the deletion brings the card back as stored.
void TstCardCorrections::cardChangedElsewhereIsNotWrittenOver() {
    openCards();
    const QString asset = code(1);
    QString error;
    // A second connection to the same database. Its update has to be committed to count as another
    // desk's finished save.
    std::unique_ptr<Transaction> other = test::connect(f->db().connectString(), &error);
    QVERIFY2(other, qPrintable(error));
    QCOMPARE(other->execute(u"update 固定资产 set 固定资产名称 = '另一台' where 固定资产编号 = ?"_s,
                            {{ValueType::Char, asset}}),
             0);
    QCOMPARE(other->commit(), 0);
    const QString refused = u"第1行已被其他用户修改或删除，请重新检索后再保存"_s;
    typeText(u"新名称"_s);
    cardEntries(kSaveCard);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存失败\n"_s + refused}));
    QCOMPARE(storedName(asset), u"另一台"_s);
    // The refusal leaves the user's own text in the row, still pending.
    QCOMPARE(f->dw_1()->store().rowStatus(1), RowStatus::DataModified);
    QCOMPARE(f->dw_1()->getitemstring(1, u"固定资产名称"_s), u"新名称"_s);

    f->dw_1()->retrieve();  // the server may give the cards in another order
    const int row = rowOf(asset);
    f->dw_1()->scrolltorow(row);
    f->dw_1()->setrow(row);
    f->dw_1()->setfocus();
    // After the fresh read the window's copy matches the table again; this second update makes it
    // out of date for the deletion.
    QCOMPARE(other->execute(u"update 固定资产 set 规格型号 = 'X1' where 固定资产编号 = ?"_s,
                            {{ValueType::Char, asset}}),
             0);
    QCOMPARE(other->commit(), 0);
    f->messages().clear();
    cardEntries(kDeleteCard);
    QCOMPARE(
        f->messages().texts(),
        (QStringList{kAskDelete,
                     u"删除失败\n第%1行已被其他用户修改或删除，请重新检索后再保存"_s.arg(row)}));
    QCOMPARE(storedName(asset), u"另一台"_s);
    QVERIFY(rowOf(asset) > 0);
    // The card comes back with the other desk's X1, so it was read again from the table and not
    // restored from the window's old copy.
    QCOMPARE(f->dw_1()->getitemstring(rowOf(asset), u"规格型号"_s), u"X1"_s);
}

// A card saved without a rate takes the table's default; deleted in the same
// window, it is found by what the register holds.
void TstCardCorrections::newCardWithTheDefaultRateDeleted() {
    openCards();
    const int cards = f->dw_1()->rowcount();
    f->click(u"cb_1"_s);
    const int added = f->dw_1()->getrow();
    f->type(added, u"固定资产编号"_s, u"NEW1"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    // The window's row still has no rate while the stored one has the default. A deletion that
    // looked for the row by the window's values would miss it.
    QCOMPARE(f->dw_1()->getitemstring(added, u"折旧率"_s), QString());
    QCOMPARE(assetCount(), cards + 1);
    f->messages().clear();
    // cb_4 has the focus after the click, and the context menu is asked of the focused field.
    f->dw_1()->setfocus();
    cardEntries(kDeleteCard);
    QCOMPARE(f->messages().texts(), (QStringList{kAskDelete, u"删除成功"_s}));
    QCOMPARE(assetCount(), cards);
}

QTEST_MAIN(TstCardCorrections)
#include "tst_card_corrections.moc"
