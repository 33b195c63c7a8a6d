/*
 * Drives the freeform card view over the three rows of 物品 and checks which card is current after
 * each kind of move. Each test opens its own fixture, puts the focus on a field, optionally types
 * into it, and then calls move(), which turns a Move value into a key press or a wheel event. The
 * results are read back from the control, its store, the focused field and the scripted message
 * boxes.
 */
#include "control_test_fixture.h"
#include "control_test_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Turns the wheel over the focused field by `eighths` of a degree (120 a notch;
// positive turns away from the user).
void turnWheel(int eighths) {
    // Needs a focused field, so setfocus() has to come before any wheel move.
    QWidget* over = focused();
    const QPointF at = QRectF(over->rect()).center();
    // The pixel delta stays empty, so only the angle tells how far the wheel turned.
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &wheel);
}

enum Move { PageDown, PageUp, WheelDown, WheelUp, CtrlHome, CtrlEnd };

void move(Move how) {
    switch (how) {
        case PageDown:
            return pressKey(Qt::Key_PageDown);
        case PageUp:
            return pressKey(Qt::Key_PageUp);
        case WheelDown:
            return turnWheel(-120);
        case WheelUp:
            return turnWheel(120);
        case CtrlHome:
            return pressKey(Qt::Key_Home, Qt::ControlModifier);
        case CtrlEnd:
            return pressKey(Qt::Key_End, Qt::ControlModifier);
    }
}

}  // namespace

// Lets a Move be stored in a test data column and fetched again with QFETCH.
Q_DECLARE_METATYPE(Move)

// Moving between the cards of a freeform view: the page keys, the wheel, and
// Ctrl+Home/Ctrl+End; the text being typed is taken first, and a text refused
// keeps the card where it is.
class TstCardNavigation : public QObject {
    Q_OBJECT
private slots:
    void movesBetweenCards_data();
    void movesBetweenCards();
    void typedTextIsTakenBeforeMoving_data();
    void typedTextIsTakenBeforeMoving();
    void refusedTextKeepsTheCard_data();
    void refusedTextKeepsTheCard();
    void smallWheelStepsAddUpToANotch();
};

// Rows count from 1 and there are three, so the moves from 1 upwards and from 3 downwards check
// that the ends hold without wrapping round.
void TstCardNavigation::movesBetweenCards_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<Move>("how");
    QTest::addColumn<int>("to");
    QTest::newRow("PageDown") << 1 << PageDown << 2;
    QTest::newRow("PageDown on the last") << 3 << PageDown << 3;
    QTest::newRow("PageUp") << 2 << PageUp << 1;
    QTest::newRow("PageUp on the first") << 1 << PageUp << 1;
    QTest::newRow("wheel down") << 1 << WheelDown << 2;
    QTest::newRow("wheel down on the last") << 3 << WheelDown << 3;
    QTest::newRow("wheel up") << 3 << WheelUp << 2;
    QTest::newRow("Ctrl+End") << 1 << CtrlEnd << 3;
    QTest::newRow("Ctrl+Home") << 3 << CtrlHome << 1;
}

void TstCardNavigation::movesBetweenCards() {
    QFETCH(int, from);
    QFETCH(Move, how);
    QFETCH(int, to);
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    // Column and row are set before the focus, so the move starts from the 名称 field of the wanted
    // card.
    dw->setcolumn(u"名称"_s);
    dw->setrow(from);
    dw->setfocus();
    move(how);
    QCOMPARE(dw->getrow(), to);
    // A move changes the row only: the same column stays current, its field keeps the focus and
    // now shows the new card's text.
    QCOMPARE(dw->getcolumn(), dw->store().columnNumber(u"名称"_s));
    QCOMPARE(focused(), dw->findChild<QLineEdit*>(u"名称"_s));
    QCOMPARE(focusedText(), dw->getitemstring(to, u"名称"_s));
    // Running into the first or last card must not raise a message either.
    QVERIFY(f.messages().shown().isEmpty());
}

void TstCardNavigation::typedTextIsTakenBeforeMoving_data() {
    QTest::addColumn<Move>("how");
    QTest::newRow("PageDown") << PageDown;
    QTest::newRow("wheel") << WheelDown;
    QTest::newRow("Ctrl+End") << CtrlEnd;
}

void TstCardNavigation::typedTextIsTakenBeforeMoving() {
    QFETCH(Move, how);
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    dw->setcolumn(u"名称"_s);
    dw->setfocus();
    // The text is still in the field at this point; nothing but the move itself makes the control
    // take it.
    typeText(u"书柜"_s);
    move(how);
    // Not an exact row, since the page key and the wheel go to row 2 but Ctrl+End goes to row 3.
    QVERIFY(dw->getrow() > 1);
    QCOMPARE(dw->getitemstring(1, u"名称"_s), u"书柜"_s);
    // The new text is in the store as a change to a retrieved row, not yet written to the
    // database.
    QCOMPARE(dw->store().rowStatus(1), RowStatus::DataModified);
}

void TstCardNavigation::refusedTextKeepsTheCard_data() {
    // The same three moves serve both tests, so a row added there runs here too.
    typedTextIsTakenBeforeMoving_data();
}

void TstCardNavigation::refusedTextKeepsTheCard() {
    QFETCH(Move, how);
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    const QString before = dw->getitemstring(1, u"数量"_s);
    dw->setcolumn(u"数量"_s);
    dw->setfocus();
    // 数量 is a whole-number column, so letters cannot be taken as its value.
    typeText(u"abc"_s);
    move(how);
    // Exactly one message: the refusal must be reported, but not a second time when the focus
    // stays in the field.
    QCOMPARE(f.messages().shown().size(), 1);
    QCOMPARE(dw->getrow(), 1);
    QCOMPARE(focused(), dw->findChild<QLineEdit*>(u"数量"_s));
    // The refused text stays in the field to be corrected, while the store below still has the old
    // value.
    QCOMPARE(focusedText(), u"abc"_s);
    QCOMPARE(dw->getitemstring(1, u"数量"_s), before);
}

// A touchpad turns in small steps: a card a whole notch, never more.
void TstCardNavigation::smallWheelStepsAddUpToANotch() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    dw->setfocus();
    // Three steps make 90, short of the 120 of a notch, so the card stays; the fourth completes
    // the notch and moves to row 2.
    for (int i = 0; i < 3; ++i) turnWheel(-30);
    QCOMPARE(dw->getrow(), 1);
    turnWheel(-30);
    QCOMPARE(dw->getrow(), 2);
    // Two notches in a single event, sent from row 2, end on the last card.
    turnWheel(-240);
    QCOMPARE(dw->getrow(), 3);
}

QTEST_MAIN(TstCardNavigation)
#include "tst_card_navigation.moc"
