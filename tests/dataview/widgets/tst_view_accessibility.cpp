#include "control_test_fixture.h"
#include "control_test_keys.h"

#include "dataview/widgets/drop_down_popup.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

struct Exposed {
    QAccessible::Role role;
    QString name;
    QString value;
};

// Everything that assistive technology can read below the control.
void walk(QAccessibleInterface* node, QList<Exposed>& found, int depth = 0) {
    if (!node || depth > 12) return;
    found.append({node->role(), node->text(QAccessible::Name), node->text(QAccessible::Value)});
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), found, depth + 1);
}

QList<Exposed> exposed(DataViewControl* dw) {
    QList<Exposed> found;
    walk(QAccessible::queryAccessibleInterface(dw), found);
    return found;
}

bool has(const QList<Exposed>& found, QAccessible::Role role, const QString& name,
         const QString& value = QString()) {
    for (const Exposed& e : found)
        if (e.role == role && e.name == name && (value.isNull() || e.value == value)) return true;
    return false;
}

bool mentions(const QList<Exposed>& found, const QString& text) {
    for (const Exposed& e : found)
        if (e.name.contains(text) || e.value.contains(text)) return true;
    return false;
}

}  // namespace

// What the grid and the card expose through Qt's accessibility.
class TstViewAccessibility : public QObject {
    Q_OBJECT
private slots:
    void gridExposesLabelsAndCells();
    void cardExposesLabelsAndNamedFields();
    void passwordIsNeverExposedInClear();
    void openListIsAListOfChoices();
    void choiceFoundByTypingIsTheOneReadOut();
    void dropDownShowsItsChoiceAsText();
    void highlightedRowIsSelectedToAssistiveTechnology();
};

void TstViewAccessibility::gridExposesLabelsAndCells() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    const QList<Exposed> found = exposed(dw);
    QVERIFY(has(found, QAccessible::ColumnHeader, u"金额"_s));
    QVERIFY(has(found, QAccessible::ColumnHeader, u"部门"_s));
    QVERIFY(has(found, QAccessible::Cell, u"12.30"_s));
    QVERIFY(has(found, QAccessible::Cell, u"行政部"_s));
    QVERIFY(has(found, QAccessible::Cell, u"*********"_s));
}

void TstViewAccessibility::cardExposesLabelsAndNamedFields() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    const QList<Exposed> found = exposed(dw);
    QVERIFY(has(found, QAccessible::StaticText, u"编号:"_s));
    QVERIFY(has(found, QAccessible::EditableText, u"编号"_s, u"A1"_s));
    QVERIFY(has(found, QAccessible::EditableText, u"金额"_s, u"12.30"_s));
    QVERIFY(has(found, QAccessible::ComboBox, u"部门"_s, u"财务部"_s));
}

void TstViewAccessibility::passwordIsNeverExposedInClear() {
    ControlFixture f;
    DataViewControl* dw = f.open(loginFormView(), QSize(400, 120));
    dw->insertrow(0);
    dw->setcolumn(u"pwd"_s);
    dw->setfocus();
    typeText(u"hush42"_s);
    QVERIFY(has(exposed(dw), QAccessible::EditableText, u"登陆密码"_s));
    QVERIFY(!mentions(exposed(dw), u"hush42"_s));
    QCOMPARE(dw->accepttext(), 1);
    dw->setcolumn(u"name"_s);
    QVERIFY(has(exposed(dw), QAccessible::EditableText, u"登陆密码"_s, u"*********"_s));
    QVERIFY(!mentions(exposed(dw), u"hush42"_s));
}

// The drop-down field is a combo box with a named arrow; its open list is a list
// whose items carry the texts of each choice, and moving announces the choice.
void TstViewAccessibility::openListIsAListOfChoices() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    dw->setcolumn(u"部门"_s);
    dw->setfocus();
    pressKey(Qt::Key_F4);
    auto* popup = qobject_cast<DropDownPopup*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    // The grid's editor, like Qt's own, is reached from the focus, not from the cells.
    QList<Exposed> found;
    walk(QAccessible::queryAccessibleInterface(popup->parentWidget()), found);
    QVERIFY(has(found, QAccessible::ComboBox, u"部门"_s, u"财务部"_s));
    QVERIFY(has(found, QAccessible::Button, u"打开列表"_s));
    QVERIFY(has(found, QAccessible::List, u"部门"_s));
    for (const QString& choice : {u"D1 财务部"_s, u"D2 行政部"_s, u"D3 仓库"_s})
        QVERIFY2(has(found, QAccessible::ListItem, choice), qPrintable(choice));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(popup);
    QTest::keyClick(popup, Qt::Key_Down);
    QVERIFY(list->state().focused);
    QVERIFY(list->focusChild());
    QCOMPARE(list->focusChild()->text(QAccessible::Name), u"D2 行政部"_s);
    QTest::keyClick(popup, Qt::Key_Escape);
}

void TstViewAccessibility::choiceFoundByTypingIsTheOneReadOut() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    dw->setcolumn(u"部门"_s);
    dw->setfocus();
    typeText(u"x"_s);
    auto* popup = qobject_cast<DropDownPopup*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(popup);
    QCOMPARE(list->role(), QAccessible::List);
    QVERIFY(list->state().focused);
    QVERIFY(list->focusChild());
    QCOMPARE(list->focusChild()->text(QAccessible::Name), u"D2 行政部"_s);
    QVERIFY(list->focusChild()->state().selected);
    typeText(u"c"_s);  // "xc": nothing, the choice stays
    QCOMPARE(list->focusChild()->text(QAccessible::Name), u"D2 行政部"_s);
    QTest::keyClick(popup, Qt::Key_Escape);
}

// A screen reader on the desktop's accessibility bus reads a field's value
// through its text, not through Qt's value string: a drop-down names its label
// and reads back the choice it shows.
void TstViewAccessibility::dropDownShowsItsChoiceAsText() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsCardView(), QSize(700, 200));
    QAccessibleInterface* field = nullptr;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(dw)};
    while (!pending.isEmpty() && !field) {
        QAccessibleInterface* node = pending.takeFirst();
        if (node->role() == QAccessible::ComboBox) field = node;
        for (int i = 0; i < node->childCount(); ++i) pending.append(node->child(i));
    }
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), u"部门"_s);
    QAccessibleTextInterface* text = field->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 3);
    QCOMPARE(text->text(0, text->characterCount()), u"财务部"_s);
}

// The highlight is what the operator sees as the chosen row; a screen reader
// reads it as the selection, apart from the current row.
void TstViewAccessibility::highlightedRowIsSelectedToAssistiveTechnology() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(dw->focusProxy())->tableInterface();
    QVERIFY(table);
    QCOMPARE(dw->selectrow(2, true), 1);
    QVERIFY(table->cellAt(1, 0)->state().selected);
    QVERIFY(!table->cellAt(0, 0)->state().selected);
    QCOMPARE(table->selectedRows(), QList<int>{1});
    QCOMPARE(dw->selectrow(0, false), 1);
    QVERIFY(!table->cellAt(1, 0)->state().selected);
    // moving the current row with the keyboard leaves the highlight where it was
    QCOMPARE(dw->selectrow(1, true), 1);
    dw->setfocus();
    pressKey(Qt::Key_Down);
    QCOMPARE(table->selectedRows(), QList<int>{0});
}

QTEST_MAIN(TstViewAccessibility)
#include "tst_view_accessibility.moc"
