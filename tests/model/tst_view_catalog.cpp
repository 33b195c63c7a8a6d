/*
 * Checks the view definitions of the catalog against each other, without a database: names,
 * drop-down lists, keys, tab orders, limits and positions. The tests walk allViews() and report a
 * failure as view and column, or let columnsWhere gather the columns with some property and
 * compare them with an exact set. A new column with such a property therefore fails until the set
 * is extended.
 */
#include "model/view_catalog.h"

#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;
using pelx::ColumnDef;
using pelx::EditStyle;
using pelx::ViewDef;

namespace {

QString where(const ViewDef& view, const ColumnDef& column) {
    return view.name + u'.' + column.name;
}

// Returns a set, so the order of views and columns in the catalog plays no part in the comparison.
QSet<QString> columnsWhere(const std::function<bool(const ColumnDef&)>& test) {
    QSet<QString> found;
    for (const ViewDef& view : pelx::allViews())
        for (const ColumnDef& column : view.columns)
            if (test(column)) found << where(view, column);
    return found;
}

}  // namespace

class TstViewCatalog : public QObject {
    Q_OBJECT

private slots:
    void findsEveryViewByName_data();
    void findsEveryViewByName();
    void unknownNameFindsNothing();
    void dropDownListsNameExistingColumns();
    void keysAreColumnsOfTheUpdateTable();
    void onlyTheUserListRequiresColumns();
    void onlyDatesAndRightsHaveInitialValues();
    void editableColumnsHaveDistinctTabOrders();
    void plainTextEditsAcceptFiftyCharacters();
    void freeformItemsLieInTheirBand();
    void onlyTheUserListStoresHashes();
    void reportListsShowTheirItemsInOrder_data();
    void reportListsShowTheirItemsInOrder();
};

void TstViewCatalog::findsEveryViewByName_data() {
    QTest::addColumn<QString>("name");
    // Written out rather than taken from allViews(), so a view that disappears from the catalog
    // fails here.
    for (const char* name : {"dw_lbbh", "dw_lbmc",   "dw_bmwh",   "dw_zjfs", "dw_syzk",  "dw_zjff",
                             "dw_jsyy", "dw_zjlb",   "dw_yhx",    "dw_yggl", "dw_login", "d_user",
                             "d_yg",    "d_bmxx",    "d_jsyy",    "d_pelx",  "dw_pelxk", "dw_zclx",
                             "dw_zcjh", "dw_pelxqd", "dw_pelxtj", "dw_zjfp", "dw_czrz"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstViewCatalog::findsEveryViewByName() {
    QFETCH(QString, name);
    const ViewDef* view = pelx::findView(name);
    QVERIFY(view);
    QCOMPARE(view->name, name);
    // Compares pointers: both ways of looking up have to lead to the same definition, not to an
    // equal copy.
    QCOMPARE(pelx::viewLookup()(name), view);
    int sameName = 0;
    // A comparison adds 0 or 1, so this counts the views of that name; a duplicate would give 2.
    for (const ViewDef& v : pelx::allViews()) sameName += v.name == name;
    QCOMPARE(sameName, 1);
}

void TstViewCatalog::unknownNameFindsNothing() {
    QCOMPARE(pelx::findView(u"dw_none"_s), nullptr);
    QCOMPARE(pelx::findView(QString()), nullptr);
    // Names are matched with their case: dw_lbbh exists, DW_LBBH does not.
    QCOMPARE(pelx::viewLookup()(u"DW_LBBH"_s), nullptr);
}

void TstViewCatalog::dropDownListsNameExistingColumns() {
    for (const ViewDef& view : pelx::allViews()) {
        for (const ColumnDef& column : view.columns) {
            if (column.edit != EditStyle::DropDownView) continue;
            const QByteArray at = where(view, column).toUtf8();
            const ViewDef* list = pelx::findView(column.dropDown.view);
            QVERIFY2(list, at);
            // A list that retrieves nothing or has no table would leave the drop-down without
            // rows.
            QVERIFY2(list->retrieves && !list->table.isEmpty(), at);
            QVERIFY2(list->columnIndex(column.dropDown.displayColumn) >= 0, at);
            QVERIFY2(list->columnIndex(column.dropDown.dataColumn) >= 0, at);
        }
    }
}

void TstViewCatalog::keysAreColumnsOfTheUpdateTable() {
    for (const ViewDef& view : pelx::allViews()) {
        // A view without an update table writes nothing and needs no key.
        if (view.updateTable.isEmpty()) continue;
        const QByteArray name = view.name.toUtf8();
        QCOMPARE(view.updateTable, view.table);
        const int key = view.columnIndex(view.key);
        QVERIFY2(key >= 0, name);
        // A key that the database hands out must be neither written by the view nor reached with
        // the tab key.
        if (view.keyAssignedByDatabase) {
            QVERIFY2(!view.columns.at(key).updatable, name);
            QVERIFY2(view.columns.at(key).tabOrder == 0, name);
        }
    }
}

void TstViewCatalog::onlyTheUserListRequiresColumns() {
    QCOMPARE(columnsWhere([](const ColumnDef& c) { return !c.tag.isEmpty(); }),
             (QSet<QString>{u"dw_yhx.编号"_s, u"dw_yhx.用户名"_s}));
    QCOMPARE(pelx::findView(u"dw_yhx"_s)->columns.at(0).tag, u"y"_s);
}

void TstViewCatalog::onlyDatesAndRightsHaveInitialValues() {
    QCOMPARE(columnsWhere([](const ColumnDef& c) { return c.initial == u"today"_s; }),
             (QSet<QString>{u"dw_zclx.日期"_s, u"dw_zcjh.借用日期"_s}));
    // Three in all: the two dates above and 权限, checked below.
    QCOMPARE(columnsWhere([](const ColumnDef& c) { return !c.initial.isEmpty(); }).size(), 3);
    const ViewDef* users = pelx::findView(u"dw_yhx"_s);
    QCOMPARE(users->columns.at(users->columnIndex(u"权限"_s)).initial, u"管理员"_s);
}

void TstViewCatalog::editableColumnsHaveDistinctTabOrders() {
    for (const ViewDef& view : pelx::allViews()) {
        // Started anew for each view, so two views may use the same numbers.
        QSet<int> seen;
        for (const ColumnDef& column : view.columns) {
            // 0 marks a column outside the tab round and may occur often.
            if (column.tabOrder == 0) continue;
            QVERIFY2(!seen.contains(column.tabOrder), where(view, column).toUtf8());
            seen << column.tabOrder;
        }
    }
}

void TstViewCatalog::plainTextEditsAcceptFiftyCharacters() {
    for (const ViewDef& view : pelx::allViews()) {
        for (const ColumnDef& column : view.columns) {
            const bool plainText =
                column.edit == EditStyle::Edit && column.type == pelx::ValueType::Char;
            // Holds both ways: a typed text column must have 50, and any other column, such as a
            // drop-down or a number, must have 0.
            QVERIFY2(column.limit == (plainText ? 50 : 0), where(view, column).toUtf8());
        }
    }
}

void TstViewCatalog::freeformItemsLieInTheirBand() {
    for (const ViewDef& view : pelx::allViews()) {
        if (view.layout != pelx::Layout::Freeform) continue;
        for (const ColumnDef& column : view.columns) {
            const QByteArray at = where(view, column).toUtf8();
            for (const pelx::UnitRect& r : {column.field, column.labelRect}) {
                QVERIFY2(r.width > 0 && r.height > 0, at);
                // Field and label have to end within the detail band: at y 80 with height 60 they
                // need a detailHeight of at least 140.
                QVERIFY2(r.y >= 0 && r.y + r.height <= view.detailHeight, at);
            }
            // The label stands left of its field and may touch it: at x 20 with width 100 the
            // field may begin at 120.
            QVERIFY2(column.labelRect.x + column.labelRect.width <= column.field.x, at);
        }
    }
}

void TstViewCatalog::onlyTheUserListStoresHashes() {
    QCOMPARE(columnsWhere([](const ColumnDef& c) { return c.storedAsHash; }),
             QSet<QString>{u"dw_yhx.密码"_s});
    // Typing hidden and storing as a hash are separate settings: dw_login.pwd has the first
    // without the second.
    QCOMPARE(columnsWhere([](const ColumnDef& c) { return c.edit == EditStyle::Password; }),
             (QSet<QString>{u"dw_yhx.密码"_s, u"dw_login.pwd"_s}));
}

void TstViewCatalog::reportListsShowTheirItemsInOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("list") << u"dw_pelxqd"_s;
    QTest::newRow("statistics") << u"dw_pelxtj"_s;
}

// Left to right, the computed fields among the columns with their labels t_1 to
// t_4; the stored columns typed into in that order; 折旧率 never written.
void TstViewCatalog::reportListsShowTheirItemsInOrder() {
    QFETCH(QString, name);
    const ViewDef& view = *pelx::findView(name);
    QStringList items, labels, tabbed;
    for (const ColumnDef& c : view.columns) {
        items << c.name;
        if (c.computed) labels << c.labelObject() + u'=' + c.label;
        if (c.tabOrder > 0) tabbed << c.name;
        if (c.name == u"折旧率"_s) QVERIFY(!c.updatable);
    }
    // Takes seven names from index 12 on, the stretch where the computed fields stand among stored
    // columns.
    QCOMPARE(items.mid(12, 7), (QStringList{u"折旧方法"_s, u"yf"_s, u"lj"_s, u"by"_s, u"jz"_s,
                                            u"折旧率"_s, u"折旧费用类别"_s}));
    QCOMPARE(labels, (QStringList{u"t_1=已计提月份"_s, u"t_2=累计折旧"_s, u"t_3=本月折旧"_s,
                                  u"t_4=本月末账面净值"_s}));
    // Fifteen columns from 10 to 150 leave room for steps of ten.
    QCOMPARE(tabbed.size(), 15);
    QCOMPARE(view.columns.first().tabOrder, 10);
    QCOMPARE(view.columns.last().tabOrder, 150);
    // Of the two lists, only the statistics view has a summary band.
    QCOMPARE(view.bands.summary.height > 0, name == u"dw_pelxtj"_s);
    const pelx::DataStore store(view);
    QCOMPARE(store.describe(u"t_4.text"_s), u"本月末账面净值"_s);
    // "!" is the answer for an object that does not exist: the label of jz is called t_4, so there
    // is no jz_t, while the stored 原值 has its 原值_t.
    QCOMPARE(store.describe(u"jz_t.text"_s), u"!"_s);
    QCOMPARE(store.describe(u"原值_t.text"_s), u"原值"_s);
}

// Definitions need no widgets, so the test runs without a graphical application.
QTEST_GUILESS_MAIN(TstViewCatalog)
#include "tst_view_catalog.moc"
