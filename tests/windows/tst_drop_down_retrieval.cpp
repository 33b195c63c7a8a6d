// How a window's drop-down lists are read: with its rows, in the background,
// so that another program's lock holds no window; a list that cannot be read
// is named once, the window works on, and the next activation reads it again,
// without reading the rows the window holds.
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/window_retrieval.h"
#include "support/lock_holder.h"
#include "window_fixture.h"
#include "windows/assets/assets_windows.h"
#include "windows/maintenance/maintenance_windows.h"

#include <QThreadPool>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QString kListFailed = u"的下拉列表"_s;

const WindowEntry& entry(const QString& name) {
    static const WindowCatalog catalog = maintenanceWindows() + assetWindows();
    return *findWindow(catalog, name);
}

QStringList listFailures(ScriptedMessageBoxes& messages) {
    return messages.texts().filter(kListFailed);
}

// How many rows each drop-down list of the view holds.
QList<int> listRows(DataViewControl& dw) {
    QList<const DataStore*> lists;
    for (int c = 1; c <= dw.columnCount(); ++c)
        if (const DataStore* list = dw.store().dropDownStore(c); list && !lists.contains(list))
            lists << list;
    QList<int> rows;
    for (const DataStore* list : lists) rows << list->rowCount();
    return rows;
}

bool allFilled(const QList<int>& rows) {
    return !rows.isEmpty() && std::all_of(rows.cbegin(), rows.cend(), [](int n) { return n > 0; });
}

void addWindowRows() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("firstList");
    QTest::newRow("w_pelxk") << u"w_pelxk"_s << u"“类别编号:”的下拉列表dw_lbbh读取失败:"_s;
    QTest::newRow("w_yggl") << u"w_yggl"_s << u"“部门”的下拉列表d_bmxx读取失败:"_s;
}

}  // namespace

class TstDropDownRetrieval : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eventsAreHandledWhileListsAreRead_data() { addWindowRows(); }
    void eventsAreHandledWhileListsAreRead();
    void lockedListsAreNamedOnceAndReadAgain_data() { addWindowRows(); }
    void lockedListsAreNamedOnceAndReadAgain();
    void aListAloneIsReadAgainWithoutTheRows();

private:
    std::unique_ptr<WindowFixture> f;
};

void TstDropDownRetrieval::init() {
    f = std::make_unique<WindowFixture>(true);
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
}

void TstDropDownRetrieval::cleanup() {
    f.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// The lock is let go by an event handled right after the window is made: had
// binding the control read the lists, they would have failed on the lock first.
void TstDropDownRetrieval::eventsAreHandledWhileListsAreRead() {
    PELX_FILE_ONLY();
    QFETCH(QString, window);
    LockHolder lock(f->db().file(), LockHolder::Exclusive);
    QVERIFY2(lock.holding(), qPrintable(lock.error()));
    QWidget* made = f->start(entry(window));
    bool handled = false;
    QTimer::singleShot(0, made, [&] {
        handled = made->findChild<WindowRetrieval*>()->isRunning();
        lock.release();
    });
    QVERIFY(waitForRetrievals(made));
    QVERIFY(handled);
    QCOMPARE(f->messages().texts(), QStringList());
    QVERIFY2(allFilled(listRows(*f->dw_1())), qPrintable(f->db().file()));
}

// Under the lock each list is named once, in one message, and the window still
// works; with the lock gone the next activation fills every list.
void TstDropDownRetrieval::lockedListsAreNamedOnceAndReadAgain() {
    PELX_FILE_ONLY();
    QFETCH(QString, window);
    QFETCH(QString, firstList);
    {
        LockHolder lock(f->db().file(), LockHolder::Exclusive);
        QVERIFY2(lock.holding(), qPrintable(lock.error()));
        f->open(entry(window));
        const QStringList failed = listFailures(f->messages());
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.first().startsWith(firstList), qPrintable(failed.first()));
        const QStringList lines = failed.first().split(u'\n');
        QCOMPARE(lines.size(), listRows(*f->dw_1()).size());
        for (const QString& line : lines)
            QVERIFY2(line.contains(u"读取失败:"_s) && line.contains(u"database is locked"_s),
                     qPrintable(line));
        QVERIFY(!allFilled(listRows(*f->dw_1())));
        QVERIFY(f->dw_1()->isEnabled());
        f->messages().clear();
    }
    f->activateAgain();
    QVERIFY(waitForRetrievals(f->window()));
    QCOMPARE(f->messages().texts(), QStringList());
    QVERIFY(allFilled(listRows(*f->dw_1())));
    QVERIFY(f->dw_1()->rowcount() > 0);
}

// A list whose own table cannot be read leaves the rows shown, with the stored
// value for its text; once the table is back the next activation reads the
// list alone, and the change pending in the rows stays.
void TstDropDownRetrieval::aListAloneIsReadAgainWithoutTheRows() {
    Transaction& sqlca = f->db().sqlca();
    QCOMPARE(sqlca.execute(u"ALTER TABLE 部门名称 RENAME TO 部门名称_gone"_s, {}), 0);
    QCOMPARE(sqlca.commit(), 0);
    f->open(entry(u"w_yggl"_s));
    DataViewControl* dw = f->dw_1();
    QVERIFY(dw->rowcount() > 0);
    const QStringList failed = listFailures(f->messages());
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.first().startsWith(u"“部门”的下拉列表d_bmxx读取失败:"_s) &&
                 failed.first().contains(onServer() ? u"relation \"部门名称\" does not exist"_s
                                                    : u"no such table"_s),
             qPrintable(failed.first()));
    const int department = dw->store().columnNumber(u"部门"_s);
    const QString stored = dw->getitemstring(1, u"部门"_s);
    QVERIFY(!stored.isEmpty());
    QCOMPARE(dw->store().displayText(1, department), stored);

    f->messages().clear();
    QCOMPARE(sqlca.execute(u"ALTER TABLE 部门名称_gone RENAME TO 部门名称"_s, {}), 0);
    QCOMPARE(sqlca.commit(), 0);
    f->click(u"cb_3"_s);  // 修改
    QCOMPARE(dw->setitem(1, u"职位"_s, u"新职位"_s), 1);
    QSignalSpy resets(&dw->store(), &DataStore::reset);
    f->activateAgain();
    QVERIFY(waitForRetrievals(f->window()));
    QCOMPARE(f->messages().texts(), QStringList());
    QVERIFY(allFilled(listRows(*dw)));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(dw->getitemstring(1, u"职位"_s), u"新职位"_s);
    QCOMPARE(dw->store().rowStatus(1), RowStatus::DataModified);
}

QTEST_MAIN(TstDropDownRetrieval)
#include "tst_drop_down_retrieval.moc"
