/*
 * Opens a DataViewControl on the fixture's data, feeds it keys, clicks and calls, and checks the
 * stored value, the text in the focused field, the messages shown and the itemchanged signal.
 * Typed text first lives in an open editor; Enter, Tab, accepttext or a move to another row hands
 * it to the store, which takes it or gives a reason. Drop-down columns are edited through a popup
 * list that stores a code and shows a name. Rows and columns of the control count from 1, those of
 * the Qt models from 0, so row 2 is model row 1.
 */
#include "control_test_fixture.h"
#include "control_test_keys.h"
#include "dataview/widgets/drop_down_popup.h"
#include "text/password_hash.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Every column read-only (1) or editable again (0), one column at a time, as the
// maintenance windows switch them.
void protectAll(DataViewControl* dw, int protect) {
    // Columns are addressed by number, from 1: describe turns "#2.Name" into the column's name,
    // and modify needs that name in front of ".protect=".
    for (int c = 1; c <= dw->columnCount(); ++c)
        dw->modify(dw->describe(u"#%1.Name"_s.arg(c)) + u".protect=%1"_s.arg(protect));
}

// Starts typing on a cell of the grid: it becomes current and takes the keys.
void typeInto(DataViewControl* dw, int row, const QString& column, const QString& text) {
    // Focus comes last, so that the keys reach the cell just chosen. The results of setrow and
    // setcolumn are dropped: a refused move shows only in the checks that the caller makes
    // afterwards.
    dw->setrow(row);
    dw->setcolumn(column);
    dw->setfocus();
    typeText(text);
}

// Asks a one-column, one-row store for its own refusal of the text, so that the tests compare the
// control's message with the store's wording instead of repeating it. Accepted text should give an
// empty reason, which is why refusedTextIsSaidAndKept checks for one first.
QString reasonFor(const ColumnDef& column, const QString& text) {
    ViewDef alone;
    alone.columns = {column};
    DataStore probe(alone);
    if (!probe.insertRow(0)) return u"no row"_s;
    return probe.setItemText(1, 1, text).error();
}

// Null when no popup is open or the open one is not a DropDownPopup, so callers check it before
// use and also use it to see that the list has closed.
QListView* openList() {
    return qobject_cast<DropDownPopup*>(QApplication::activePopupWidget());
}

}  // namespace

// Typing into a data view: what is stored, what is refused and said, when
// itemchanged comes, protection, passwords and the drop-down lists.
class TstViewEditing : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot once for each row that the slot of the same name ending in _data adds;
    // the two names must stay in step.
    void refusedTextIsSaidAndKept_data();
    void refusedTextIsSaidAndKept();
    void enterStoresThenRaisesItemChanged();
    void accepttextCommitsTheOpenEditor();
    void handlerMoveAcceptsTypedText();
    void protectBlocksEveryRow();
    void passwordIsStoredAsItsHash();
    void passwordEchoesAnAsteriskPerCharacter();
    void refusedSetitemIsSaid();
    void unreadableListIsSaidAndTheViewWorks();
    void dropDownViewOffersEveryListRow();
    void dropDownListStoresTheDataValue();
    void escapeClosesTheListWithoutAChoice();
    void typingFindsAChoice_data();
    void typingFindsAChoice();
    void aPauseStartsTheSearchAgain();
};

void TstViewEditing::refusedTextIsSaidAndKept_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters into a long") << u"数量"_s << u"abc"_s;
    QTest::newRow("three places into a decimal") << u"金额"_s << u"1.234"_s;
    // GBK takes two bytes for this character, so 26 of them need 52 bytes where the column holds
    // 50. Counted in characters the text would fit.
    QTest::newRow("too wide for char(50) in GBK") << u"名称"_s << QString(26, u'字');
}

void TstViewEditing::refusedTextIsSaidAndKept() {
    QFETCH(QString, column);
    QFETCH(QString, typed);
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    // Taken before typing, since the refusal must leave exactly this value in the store.
    const QString before = dw->getitemstring(1, column);
    QSignalSpy changed(dw, &DataViewControl::itemchanged);
    typeInto(dw, 1, column, typed);
    pressKey(Qt::Key_Return);
    const ColumnDef& def =
        dw->store().definition().columns.at(dw->store().columnNumber(column) - 1);
    // columnNumber counts from 1 and the definition's list from 0, hence the 1 taken off above.
    const QString reason = reasonFor(def, typed);
    QVERIFY(!reason.isEmpty());
    QCOMPARE(f.messages().shown().size(), 1);
    QCOMPARE(f.messages().shown().at(0).title, u"提示"_s);
    QCOMPARE(f.messages().shown().at(0).text, reason);
    QCOMPARE(dw->getitemstring(1, column), before);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(dw->getrow(), 1);
    QCOMPARE(focusedText(), typed);
    // The refused editor is still open, so accepttext tries the same text again, fails again and
    // shows a second message.
    QCOMPARE(dw->accepttext(), -1);
    QCOMPARE(f.messages().shown().size(), 2);
    QCOMPARE(focusedText(), typed);
    // A click on another row is held back as well: the current row stays 1 and the typed text
    // stays in the field.
    clickCell(dw, 2, 1);
    QCOMPARE(dw->getrow(), 1);
    QCOMPARE(focusedText(), typed);
}

void TstViewEditing::enterStoresThenRaisesItemChanged() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QStringList seen;
    connect(dw, &DataViewControl::itemchanged, this,
            [&](int row, const QString& column, const QString& text) {
                // The value is read back inside the handler, so the last word of each entry proves
                // that the store was already changed when the signal came. If the signal came
                // first, that word would be the old value.
                seen << u"%1 %2 %3 %4"_s.arg(row).arg(column, text, dw->getitemstring(row, column));
            });
    typeInto(dw, 1, u"名称"_s, u"书架"_s);
    QCOMPARE(seen.size(), 0);
    pressKey(Qt::Key_Return);
    QCOMPARE(seen, QStringList{u"1 名称 书架 书架"_s});
    // Enter goes down one row and stays in the column, 名称 being column 2.
    QCOMPARE(dw->getrow(), 2);
    QCOMPARE(dw->getcolumn(), 2);
    typeInto(dw, 2, u"金额"_s, u"7.5"_s);
    pressKey(Qt::Key_Tab);
    // The signal carries the text as typed, 7.5, while the store already gives it back with the
    // column's two places, 7.50.
    QCOMPARE(seen.last(), u"2 金额 7.5 7.50"_s);
    QCOMPARE(gridOf(dw)->model()->index(1, 2).data().toString(), u"7.50"_s);
    QVERIFY(f.messages().shown().isEmpty());
}

void TstViewEditing::accepttextCommitsTheOpenEditor() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QSignalSpy changed(dw, &DataViewControl::itemchanged);
    // With nothing typed, accepttext succeeds and raises no signal.
    QCOMPARE(dw->accepttext(), 1);
    QCOMPARE(changed.count(), 0);
    typeInto(dw, 3, u"数量"_s, u"42"_s);
    // The 42 is still only in the editor; the store sees it at the next accepttext.
    QCOMPARE(dw->getitemstring(3, u"数量"_s), QString());
    QCOMPARE(dw->accepttext(), 1);
    QCOMPARE(dw->getitemnumber(3, u"数量"_s), std::optional<double>(42));
    QCOMPARE(changed.count(), 1);
    // A second call finds nothing new to commit, so the signal count stays at 1.
    QCOMPARE(dw->accepttext(), 1);
    QCOMPARE(changed.count(), 1);
}

// A handler that moves to another row (the asset card's add does so without an
// accepttext) keeps what was typed; a refused text stops the move and stays.
void TstViewEditing::handlerMoveAcceptsTypedText() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    typeInto(dw, 1, u"数量"_s, u"17"_s);
    QCOMPARE(dw->setrow(3), 1);
    QCOMPARE(dw->getitemnumber(1, u"数量"_s), std::optional<double>(17));
    QVERIFY(f.messages().shown().isEmpty());

    typeInto(dw, 3, u"数量"_s, u"x1"_s);
    QCOMPARE(dw->accepttext(), -1);
    // The refusal was already shown by accepttext. The move fails for the same reason and leaves
    // it in lastError, but adds no message, so the count stays at 1.
    QCOMPARE(dw->setrow(1), -1);
    // Index 3 is the fourth column, 数量.
    QCOMPARE(dw->lastError(), reasonFor(dw->store().definition().columns.at(3), u"x1"_s));
    QCOMPARE(f.messages().shown().size(), 1);
    QCOMPARE(dw->getrow(), 3);
    QCOMPARE(focusedText(), u"x1"_s);
    QCOMPARE(dw->scrolltorow(2), -1);
    QCOMPARE(f.messages().shown().size(), 1);
}

void TstViewEditing::protectBlocksEveryRow() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    protectAll(dw, 1);
    // The row is added after protection is set, so the loop below covers a row that did not exist
    // when the columns were switched. The fixture has three rows, and inserting at 0 appends the
    // fourth.
    QCOMPARE(dw->insertrow(0), 4);
    QCOMPARE(dw->setcolumn(u"名称"_s), -1);
    QCOMPARE(dw->lastError(), u"第2列不能编辑"_s);
    QSignalSpy clicked(dw, &DataViewControl::clicked);
    for (int row = 1; row <= 4; ++row) {
        const QString before = dw->getitemstring(row, u"名称"_s);
        // A click still makes the row current under protection; only editing is blocked. Focus
        // staying on the grid after a letter, F2 and Enter shows that no editor took it.
        clickCell(dw, row, 2);
        QCOMPARE(dw->getrow(), row);
        typeText(u"x"_s);
        pressKey(Qt::Key_F2);
        pressKey(Qt::Key_Return);
        QCOMPARE(focused(), gridOf(dw));
        QCOMPARE(dw->getitemstring(row, u"名称"_s), before);
    }
    // One signal for each of the four clicks: protection does not swallow them, and the keys add
    // none.
    QCOMPARE(clicked.count(), 4);
    QCOMPARE(dw->selectrow(4, true), 1);
    QVERIFY(dw->isselected(4));
    QCOMPARE(dw->accepttext(), 1);
    QCOMPARE(dw->insertrow(0), 5);
    clickCell(dw, 5, 2);
    typeText(u"x"_s);
    QCOMPARE(focused(), gridOf(dw));
    // Lifting protection reaches row 5 too, although that row was inserted while it was on.
    protectAll(dw, 0);
    QCOMPARE(dw->setcolumn(u"名称"_s), 1);
    typeInto(dw, 5, u"名称"_s, u"新"_s);
    pressKey(Qt::Key_Return);
    QCOMPARE(dw->getitemstring(5, u"名称"_s), u"新"_s);
}

void TstViewEditing::passwordIsStoredAsItsHash() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QSignalSpy changed(dw, &DataViewControl::itemchanged);
    typeInto(dw, 2, u"密码"_s, u"Secret 1"_s);
    auto* editor = qobject_cast<QLineEdit*>(focused());
    QVERIFY(editor);
    QCOMPARE(editor->echoMode(), QLineEdit::Password);
    pressKey(Qt::Key_Return);
    const QString stored = dw->getitemstring(2, u"密码"_s);
    // A hash check rather than a comparison with a fixed string: the stored text must have the
    // form of a hash and verify against what was typed.
    QVERIFY(isPasswordHash(stored));
    QVERIFY(verifyPassword(stored, u"Secret 1"_s));
    QCOMPARE(changed.count(), 1);
    // The handler gets the typed text, not the hash that was stored.
    QCOMPARE(changed.at(0).at(2).toString(), u"Secret 1"_s);
    // Eight characters were typed and nine asterisks are shown, so the cell does not give away the
    // length.
    QCOMPARE(gridOf(dw)->model()->index(1, 5).data().toString(), u"*********"_s);
    // No key is typed here. Coming back to the cell must show an empty text, not the stored hash.
    typeInto(dw, 2, u"密码"_s, QString());
    QCOMPARE(focusedText(), QString());
}

void TstViewEditing::passwordEchoesAnAsteriskPerCharacter() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    typeInto(dw, 2, u"密码"_s, u"abc"_s);
    auto* editor = qobject_cast<QLineEdit*>(focused());
    QVERIFY(editor);
    // QLineEdit's displayText is what appears on screen, not the text held. Its echo character
    // normally comes from the style, so this pins the asterisk itself.
    QCOMPARE(editor->displayText(), u"***"_s);
}

void TstViewEditing::refusedSetitemIsSaid() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QCOMPARE(dw->setitem(1, u"数量"_s, u"很多"_s), -1);
    // lastError holds the bare reason; the message puts the row and the column in front of it.
    QCOMPARE(dw->lastError(), u"数据类型不符"_s);
    QCOMPARE(f.messages().lastText(), u"第1行“数量”的值没有设置:数据类型不符"_s);
    QCOMPARE(dw->setitem(1, u"无此列"_s, 1), -1);
    QCOMPARE(f.messages().lastText(), u"第1行“无此列”的值没有设置:列“无此列”不存在"_s);
    QCOMPARE(dw->setitem(1, u"数量"_s, 7), 1);
    QCOMPARE(dw->getitemnumber(1, u"数量"_s), std::optional<double>(7));
}

// The list's table is gone: the view is bound and retrieved, a message names
// the list with the driver's text, and the field shows the stored codes.
void TstViewEditing::unreadableListIsSaidAndTheViewWorks() {
    ControlFixture f;
    // The table must go before the view is opened, because opening reads the list and has to meet
    // the failure.
    QVERIFY(f.run(u"DROP TABLE 部门"_s));
    DataViewControl* dw = f.open(itemsGridView());
    QCOMPARE(f.messages().shown().size(), 1);
    const QString said = f.messages().lastText();
    QVERIFY2(said.startsWith(u"“部门”的下拉列表d_dept读取失败:"_s) && said.contains(u"部门"_s),
             qPrintable(said));
    QCOMPARE(dw->settransobject(f.sqlca()), 1);
    QCOMPARE(dw->rowcount(), 3);
    // Without the list there is no name to look up, so the cell falls back to the stored code.
    QCOMPARE(gridOf(dw)->model()->index(0, 4).data().toString(), dw->getitemstring(1, u"部门"_s));
    typeInto(dw, 1, u"名称"_s, u"新名"_s);
    pressKey(Qt::Key_Return);
    QCOMPARE(dw->getitemstring(1, u"名称"_s), u"新名"_s);
}

void TstViewEditing::dropDownViewOffersEveryListRow() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QSignalSpy changed(dw, &DataViewControl::itemchanged);
    dw->setrow(3);
    dw->setcolumn(u"部门"_s);
    dw->setfocus();
    pressKey(Qt::Key_F4);
    QListView* list = openList();
    QVERIFY(list);
    QCOMPARE(list->model()->rowCount(), 3);
    QCOMPARE(list->model()->columnCount(), 1);
    // The list has a single model column, so code and name are joined in the accessible text of
    // each item.
    const QStringList expected{u"D1 财务部"_s, u"D2 行政部"_s, u"D3 仓库"_s};
    for (int r = 0; r < 3; ++r)
        QCOMPARE(list->model()->index(r, 0).data(Qt::AccessibleTextRole).toString(),
                 expected.at(r));
    // The list opens on its first choice here, so two steps down reach D3, the third.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!QApplication::activePopupWidget());
    // The store holds the code D3 while the cell and the field show its name; the signal carries
    // the code.
    QCOMPARE(dw->getitemstring(3, u"部门"_s), u"D3"_s);
    QCOMPARE(gridOf(dw)->model()->index(2, 4).data().toString(), u"仓库"_s);
    QCOMPARE(focusedText(), u"仓库"_s);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toString(), u"部门"_s);
    QCOMPARE(changed.at(0).at(2).toString(), u"D3"_s);
    pressKey(Qt::Key_Down, Qt::AltModifier);
    // Fetched again because the first list has closed. It now opens on the stored choice: D3 is
    // index 2, and one step up gives D2.
    list = openList();
    QVERIFY(list);
    QCOMPARE(list->currentIndex().row(), 2);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Enter);
    QCOMPARE(dw->getitemstring(3, u"部门"_s), u"D2"_s);
}

void TstViewEditing::dropDownListStoresTheDataValue() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    dw->setrow(3);
    dw->setcolumn(u"级别"_s);
    dw->setfocus();
    pressKey(Qt::Key_F4);
    QListView* list = openList();
    QVERIFY(list);
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(list->model()->index(0, 0).data().toString(), u"高"_s);
    QCOMPARE(list->model()->index(1, 0).data().toString(), u"低"_s);
    // No arrow key is needed: the list starts on its first choice, so Return alone stores H and
    // shows 高.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(dw->getitemstring(3, u"级别"_s), u"H"_s);
    QCOMPARE(focusedText(), u"高"_s);
    QCOMPARE(gridOf(dw)->model()->index(2, 6).data().toString(), u"高"_s);
}

void TstViewEditing::escapeClosesTheListWithoutAChoice() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QSignalSpy changed(dw, &DataViewControl::itemchanged);
    dw->setcolumn(u"部门"_s);
    dw->setfocus();
    pressKey(Qt::Key_Down, Qt::AltModifier);
    QListView* list = openList();
    QVERIFY(list);
    // Moves to D2 first, so that Escape has a changed highlight to discard. The store must still
    // hold D1.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(dw->getitemstring(1, u"部门"_s), u"D1"_s);
    QCOMPARE(changed.count(), 0);
}

// 部门's list: D1 财务部, D2 行政部, D3 仓库; the first two rows of the grid and
// the card hold D1, the login-like form starts with no choice.
void TstViewEditing::typingFindsAChoice_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    for (const QString& view : {u"grid"_s, u"card"_s}) {
        const QByteArray v = view.toUtf8();
        // The letters are the pinyin initials of the names: xz for 行政部, cw for 财务部, ck for 仓库.
        QTest::addRow("%s: initials", v.data()) << view << u"xz"_s << u"D2"_s << u"行政部"_s;
        // Both 财务部 and 仓库 begin with c. The search starts after the current choice D1, so one c
        // goes on to D3.
        QTest::addRow("%s: initial past the choice", v.data())
            << view << u"c"_s << u"D3"_s << u"仓库"_s;
        // The c goes to D3 as above; cw no longer fits 仓库, so the search wraps round to D1.
        QTest::addRow("%s: back round to the choice", v.data())
            << view << u"cw"_s << u"D1"_s << u"财务部"_s;
        QTest::addRow("%s: code", v.data()) << view << u"d3"_s << u"D3"_s << u"仓库"_s;
        QTest::addRow("%s: nothing found", v.data()) << view << u"q"_s << u"D1"_s << u"财务部"_s;
    }
    // With no choice yet there is nothing to start after, so c gives D1, the first match, and only
    // ck gets to D3.
    QTest::newRow("form: first of the initial") << u"form"_s << u"c"_s << u"D1"_s << u"财务部"_s;
    QTest::newRow("form: initials") << u"form"_s << u"ck"_s << u"D3"_s << u"仓库"_s;
}

void TstViewEditing::typingFindsAChoice() {
    QFETCH(QString, view);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    ControlFixture f;
    const QString column = view == u"form"_s ? u"name"_s : u"部门"_s;
    DataViewControl* dw = view == u"grid"_s   ? f.open(itemsGridView())
                          : view == u"card"_s ? f.open(itemsCardView(), QSize(700, 200))
                                              : f.open(loginFormView(), QSize(400, 120));
    // The form opens without a row, and typing needs one.
    if (view == u"form"_s) dw->insertrow(0);
    typeInto(dw, 1, column, typed);
    QListView* list = openList();
    QVERIFY(list);
    // Typing alone has opened the list, and the found item is read as code, space, name, such as
    // "D2 行政部". Nothing is stored until Return.
    QCOMPARE(list->currentIndex().data(Qt::AccessibleTextRole).toString(), stored + u' ' + shown);
    pressKey(Qt::Key_Return);
    QVERIFY(!openList());
    QCOMPARE(dw->getitemstring(1, column), stored);
    QCOMPARE(focusedText(), shown);
}

// What is typed after a second's pause is a search of its own.
void TstViewEditing::aPauseStartsTheSearchAgain() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    typeInto(dw, 1, u"部门"_s, u"cx"_s);
    QListView* list = openList();
    QVERIFY(list);
    QCOMPARE(list->currentIndex().row(), 2);  // 仓库: nothing starts with "cx"
    // Longer than the one-second pause. Without it the next letter would make "cxx", which matches
    // nothing, and the choice would stay on row 2.
    QTest::qWait(1200);
    typeText(u"x"_s);
    QCOMPARE(list->currentIndex().row(), 1);
    typeText(u"z"_s);
    QCOMPARE(list->currentIndex().row(), 1);
    QTest::qWait(1200);
    // The wait above drops "xz" as well, so d1 is looked up as a code and leads to row 0.
    typeText(u"d1"_s);
    QCOMPARE(list->currentIndex().row(), 0);
}

// The test needs a full QApplication for its widgets and popups, which this macro creates.
QTEST_MAIN(TstViewEditing)
#include "tst_view_editing.moc"
