/*
 * Drives a DataViewControl that shows one row at a time as a card, plus a two-field login card,
 * with key presses and clicks, and compares the line edits with the rows stored behind them.
 * Widgets are found by object name: a field is named after its column, and its label adds "_t".
 * pressKey and typeText name no target and act on the focused widget, so the tests set the column
 * and the focus before typing. Text passes from field to row when Tab, Return, accepttext or a
 * change of focus accepts it, and several tests check both sides of that step.
 */
#include "control_test_fixture.h"
#include "control_test_keys.h"
#include "dataview/widgets/drop_down_popup.h"
#include "ui/window_units.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Gives null when the control has no such child, which the layout test relies on for hidden
// columns; the other tests dereference the result at once, so a wrong column name crashes them.
QLineEdit* fieldOf(DataViewControl* dw, const QString& column) {
    return dw->findChild<QLineEdit*>(column);
}

QLabel* labelOf(DataViewControl* dw, const QString& column) {
    return dw->findChild<QLabel*>(column + u"_t"_s);
}

// Definitions place things in window units while QWidget geometry is in pixels, so a rectangle
// must pass through here before the two are compared.
QRect pixels(const UnitRect& r) {
    return unitsToPixels(r.x, r.y, r.width, r.height);
}

}  // namespace

// The freeform card: where labels and fields stand, one card at a time, the
// tab order through the card, and the login form's two fields.
class TstFreeformView : public QObject {
    Q_OBJECT
private slots:
    void labelsAndFieldsStandWhereDefined();
    void fieldsShowTheCurrentCard();
    void tabFollowsTheTabOrderAcrossHalves();
    void refusedTextKeepsTheFocus();
    void refusalInAModalBoxIsShownOnce();
    void protectedFieldsTakeNoText();
    void loginFormTakesAccountAndPassword();
    void passwordOfFiftyCharactersIsKept();
};

void TstFreeformView::labelsAndFieldsStandWhereDefined() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    // A second copy of the definition supplies the expected values, so the test holds no
    // coordinates of its own and follows a change of the card.
    const ViewDef card = itemsCardView();
    for (const ColumnDef& column : card.columns) {
        QLineEdit* field = fieldOf(dw, column.name);
        QLabel* label = labelOf(dw, column.name);
        if (!column.visible) {
            // findChild also finds widgets that are not visible, so this demands that a hidden
            // column has no field or label created for it.
            QVERIFY(!field && !label);
            continue;
        }
        QVERIFY(field && label);
        QCOMPARE(field->geometry(), pixels(column.field));
        QCOMPARE(label->geometry(), pixels(column.labelRect));
        QCOMPARE(label->text(), column.label);
        QVERIFY(label->alignment() & Qt::AlignRight);
        QCOMPARE(label->font().family(), u"宋体"_s);
        QCOMPARE(field->font().pointSize(), 10);
        // The mask drops the vertical flags, which would otherwise make the comparison fail; an
        // alignment other than Right is expected to come out as left.
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask,
                 column.alignment == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft);
    }
}

void TstFreeformView::fieldsShowTheCurrentCard() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    QCOMPARE(fieldOf(dw, u"编号"_s)->text(), u"A1"_s);
    QCOMPARE(fieldOf(dw, u"金额"_s)->text(), u"12.30"_s);
    QCOMPARE(fieldOf(dw, u"部门"_s)->text(), u"财务部"_s);
    QCOMPARE(fieldOf(dw, u"密码"_s)->text(), u"*********"_s);
    QCOMPARE(fieldOf(dw, u"级别"_s)->text(), u"高"_s);
    dw->setfocus();
    QCOMPARE(focused(), fieldOf(dw, u"编号"_s));
    pressKey(Qt::Key_PageDown);
    QCOMPARE(dw->getrow(), 2);
    QCOMPARE(fieldOf(dw, u"编号"_s)->text(), u"A2"_s);
    QCOMPARE(fieldOf(dw, u"密码"_s)->text(), QString());
    // Changing the card must not move the focus: the person stays in the same column on the next
    // row.
    QCOMPARE(focused(), fieldOf(dw, u"编号"_s));
    // The PageUp below then lands on row 2, which shows that scrolltorow made row 3 current and
    // did not merely display it.
    QCOMPARE(dw->scrolltorow(3), 1);
    QCOMPARE(fieldOf(dw, u"部门"_s)->text(), u"D9"_s);
    QCOMPARE(fieldOf(dw, u"金额"_s)->text(), QString());
    pressKey(Qt::Key_PageUp);
    QCOMPARE(dw->getrow(), 2);
    QCOMPARE(fieldOf(dw, u"名称"_s)->text(), u"椅子"_s);
    // A change made by code to the row on screen must reach its field at once, without a change of
    // card.
    dw->setitem(2, u"名称"_s, u"凳子"_s);
    QCOMPARE(fieldOf(dw, u"名称"_s)->text(), u"凳子"_s);
}

void TstFreeformView::tabFollowsTheTabOrderAcrossHalves() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    dw->setfocus();
    const QStringList order{u"编号"_s, u"金额"_s, u"名称"_s, u"部门"_s,
                            u"数量"_s, u"密码"_s, u"级别"_s};
    // The field that setfocus chose is the first entry, so the loop starts at 1 and six Tabs
    // complete the seven names.
    QStringList visited{focused()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        pressKey(Qt::Key_Tab);
        visited << focused()->objectName();
        // The control's current column has to follow the focus at each step, or handlers would ask
        // about the wrong field.
        QCOMPARE(dw->getcolumn(), dw->store().columnNumber(visited.last()));
    }
    QCOMPARE(visited, order);
    // Two steps back from 级别 pass 密码 and end on 数量; the row stays 1, so moving between fields does
    // not change the card.
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused()->objectName(), u"数量"_s);
    QCOMPARE(dw->getrow(), 1);
}

void TstFreeformView::refusedTextKeepsTheFocus() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    QSignalSpy changed(dw, &DataViewControl::itemchanged);
    dw->setcolumn(u"数量"_s);
    dw->setfocus();
    // The 2 in the numeric column 数量 gives way to text that is no number, which the Tab then tries
    // to accept.
    typeText(u"abc"_s);
    pressKey(Qt::Key_Tab);
    QCOMPARE(f.messages().shown().size(), 1);
    QCOMPARE(f.messages().shown().at(0).title, u"提示"_s);
    QCOMPARE(focused(), fieldOf(dw, u"数量"_s));
    QCOMPARE(focusedText(), u"abc"_s);
    QCOMPARE(dw->getitemstring(1, u"数量"_s), u"2"_s);
    // Leaving by a direct setFocus is checked just like Tab: a second message appears and the
    // focus returns to the refused field.
    fieldOf(dw, u"名称"_s)->setFocus();
    QCOMPARE(f.messages().shown().size(), 2);
    QCOMPARE(focused(), fieldOf(dw, u"数量"_s));
    QCOMPARE(changed.count(), 0);
    // The refused abc is still in the field, so without selecting it the 3 would be added to it
    // and the text refused again.
    fieldOf(dw, u"数量"_s)->selectAll();
    typeText(u"3"_s);
    pressKey(Qt::Key_Tab);
    QCOMPARE(dw->getitemstring(1, u"数量"_s), u"3"_s);
    QCOMPARE(focused(), fieldOf(dw, u"密码"_s));
    QCOMPARE(changed.count(), 1);
}

void TstFreeformView::refusalInAModalBoxIsShownOnce() {
    ControlFixture f;
    f.useModalBoxes();
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    dw->setcolumn(u"数量"_s);
    dw->setfocus();
    typeText(u"abc"_s);
    QLineEdit* other = fieldOf(dw, u"名称"_s);
    // The click takes the focus away while abc is still unaccepted, so the refusal and its box
    // come up in the middle of a focus change.
    QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
    // Leaves time for events still queued by the click and the closed box; a second box they
    // caused would be counted below.
    QTest::qWait(200);
    QCOMPARE(f.modalMessages().count(), 1);
    // Asks the window for its focus widget, an answer that holds even when the window is not the
    // active one after the box.
    QCOMPARE(dw->window()->focusWidget(), fieldOf(dw, u"数量"_s));
    QCOMPARE(fieldOf(dw, u"数量"_s)->text(), u"abc"_s);
    QCOMPARE(dw->getitemstring(1, u"数量"_s), u"2"_s);
}

void TstFreeformView::protectedFieldsTakeNoText() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    dw->modify(u"名称.protect=1"_s);
    QCOMPARE(dw->setcolumn(u"名称"_s), -1);
    // Even with the focus requested directly, neither the typed text nor Return may change the
    // field or the row.
    fieldOf(dw, u"名称"_s)->setFocus();
    typeText(u"x"_s);
    pressKey(Qt::Key_Return);
    QCOMPARE(fieldOf(dw, u"名称"_s)->text(), u"桌子"_s);
    QCOMPARE(dw->getitemstring(1, u"名称"_s), u"桌子"_s);
    dw->setcolumn(u"金额"_s);
    dw->setfocus();
    // 名称 stands between 金额 and 部门 in the tab order, so a protected field is passed over.
    pressKey(Qt::Key_Tab);
    QCOMPARE(focused(), fieldOf(dw, u"部门"_s));
    dw->modify(u"名称.protect=0"_s);
    fieldOf(dw, u"名称"_s)->setFocus();
    // With the protection lifted the same steps succeed, and the typed text replaces 桌子 instead of
    // being added to it.
    typeText(u"柜"_s);
    pressKey(Qt::Key_Return);
    QCOMPARE(dw->getitemstring(1, u"名称"_s), u"柜"_s);
}

void TstFreeformView::loginFormTakesAccountAndPassword() {
    ControlFixture f;
    DataViewControl* dw = f.open(loginFormView(), QSize(400, 120));
    // The form starts without rows, so the row added has number 1 and becomes the current one.
    QCOMPARE(dw->insertrow(0), 1);
    QCOMPARE(dw->getrow(), 1);
    QStringList seen;
    connect(dw, &DataViewControl::itemchanged, this,
            [&](int row, const QString& column, const QString& text) {
                // Reads the row back while the signal is being delivered: the last two parts agree
                // only if the new value is stored before handlers run.
                seen << u"%1 %2 %3 %4"_s.arg(row).arg(column, text, dw->getitemstring(row, column));
            });
    QLineEdit* name = fieldOf(dw, u"name"_s);
    QLineEdit* pwd = fieldOf(dw, u"pwd"_s);
    dw->setfocus();
    QCOMPARE(focused(), name);
    pressKey(Qt::Key_Down, Qt::AltModifier);
    auto* popup = qobject_cast<DropDownPopup*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QCOMPARE(popup->model()->rowCount(), 3);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    // The field shows the list's text while the row keeps the code, so D2 is stored for 行政部.
    QCOMPARE(name->text(), u"行政部"_s);
    QCOMPARE(dw->getitemstring(1, u"name"_s), u"D2"_s);
    pressKey(Qt::Key_Tab);
    QCOMPARE(focused(), pwd);
    typeText(u"pa ss"_s);
    QCOMPARE(pwd->echoMode(), QLineEdit::Password);
    // Typed text stays in the field until it is accepted; nothing reaches the row before Return.
    QCOMPARE(dw->getitemstring(1, u"pwd"_s), QString());
    pressKey(Qt::Key_Return);
    QCOMPARE(seen, (QStringList{u"1 name D2 D2"_s, u"1 pwd pa ss pa ss"_s}));
    QCOMPARE(focused(), pwd);
    // Return has already accepted the text, so this succeeds without a second itemchanged.
    QCOMPARE(dw->accepttext(), 1);
    QCOMPARE(seen.size(), 2);
    name->setFocus();
    // Out of editing, the field holds the mask itself as plain text, hence the Normal echo mode;
    // while typing it holds the real text and Password echo hides it.
    QCOMPARE(pwd->text(), u"*********"_s);
    QCOMPARE(pwd->echoMode(), QLineEdit::Normal);
}

void TstFreeformView::passwordOfFiftyCharactersIsKept() {
    ControlFixture f;
    DataViewControl* dw = f.open(loginFormView(), QSize(400, 120));
    dw->insertrow(0);
    dw->setcolumn(u"pwd"_s);
    dw->setfocus();
    // Two halves in different case, 50 characters together, so that a cut at the end or a change
    // of case would show in the comparison.
    const QString typed = QString(25, u'a') + QString(25, u'Z');
    typeText(typed);
    QCOMPARE(dw->accepttext(), 1);
    QCOMPARE(dw->getitemstring(1, u"pwd"_s), typed);
    QVERIFY(f.messages().shown().isEmpty());
}

QTEST_MAIN(TstFreeformView)
#include "tst_freeform_view.moc"
