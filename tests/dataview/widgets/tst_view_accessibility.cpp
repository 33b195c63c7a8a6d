#include "control_test_fixture.h"
#include "control_test_keys.h"

#include <QAccessible>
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
    QVERIFY(has(found, QAccessible::EditableText, u"部门"_s, u"财务部"_s));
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

QTEST_MAIN(TstViewAccessibility)
#include "tst_view_accessibility.moc"
