#include "dataview/widgets/data_view_control.h"
#include "support/accessibility_events.h"
#include "window_fixture.h"
#include "windows/maintenance/list_window_instances.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

constexpr int kFew = 20;
constexpr int kMany = 2000;

// The borrow/return list with `rows` new rows typed in, the rows on screen read
// as a screen reader reads them, then saved; the events that the save sends.
QString eventsOfSave(int rows, int& count) {
    WindowFixture f;
    if (!f.db().isReady()) return f.db().error();
    AccessibilityEvents events;
    f.open(listWindowEntry(u"w_zcjh"_s));
    DataViewControl* dw = f.dw_1();
    for (int i = 0; i < rows; ++i) {
        f.click(u"cb_1"_s);
        dw->setitem(dw->getrow(), u"备注"_s, u"借%1"_s.arg(i));
    }
    AccessibilityEvents::readTable(dw, 30);
    f.messages().clear();
    events.clear();
    f.click(u"cb_4"_s);
    count = events.count();
    return f.messages().lastText() + u": "_s + events.summary();
}

// The same list holding `rows` saved rows, read again (修改, then 取消).
QString eventsOfRetrieval(int rows, int& count) {
    WindowFixture f;
    if (!f.db().isReady()) return f.db().error();
    f.db().sqlca().execute(
        u"with recursive n(i) as (select 1 union all select i + 1 from n "
        "where i < ?) insert into 借还记录 (员工姓名, 备注) "
        "select '员工' || i, '借' || i from n"_s,
        {{ValueType::Long, rows}});
    f.db().sqlca().commit();
    AccessibilityEvents events;
    f.open(listWindowEntry(u"w_zcjh"_s));
    AccessibilityEvents::readTable(f.dw_1(), 30);
    f.click(u"cb_3"_s);
    events.clear();
    f.click(u"cb_3"_s);
    count = events.count();
    return QString::number(f.dw_1()->rowcount()) + u" rows: "_s + events.summary();
}

}  // namespace

// What a list window tells assistive technology when it saves or reads its rows:
// a summary of the change, whatever the number of rows, never an event per row
// or per cell (a screen reader made a save of thousands of rows take minutes).
class TstListWindowAccessibility : public QObject {
    Q_OBJECT
private slots:
    void saveSendsAsManyEventsForManyRowsAsForFew();
    void retrievalSendsAsManyEventsForManyRowsAsForFew();
};

void TstListWindowAccessibility::saveSendsAsManyEventsForManyRowsAsForFew() {
    int few = 0, many = 0;
    const QString ofFew = eventsOfSave(kFew, few);
    const QString ofMany = eventsOfSave(kMany, many);
    QVERIFY2(ofFew.startsWith(u"保存成功"_s), qPrintable(ofFew));
    QVERIFY2(ofMany.startsWith(u"保存成功"_s), qPrintable(ofMany));
    QVERIFY2(many > 0, qPrintable(ofMany));
    QVERIFY2(many <= few, qPrintable(ofFew + u" / "_s + ofMany));
}

void TstListWindowAccessibility::retrievalSendsAsManyEventsForManyRowsAsForFew() {
    int few = 0, many = 0;
    const QString ofFew = eventsOfRetrieval(kFew, few);
    const QString ofMany = eventsOfRetrieval(kMany, many);
    QVERIFY2(ofFew.startsWith(QString::number(kFew)), qPrintable(ofFew));
    QVERIFY2(ofMany.startsWith(QString::number(kMany)), qPrintable(ofMany));
    QVERIFY2(many > 0, qPrintable(ofMany));
    QVERIFY2(many <= few, qPrintable(ofFew + u" / "_s + ofMany));
}

QTEST_MAIN(TstListWindowAccessibility)
#include "tst_list_window_accessibility.moc"
