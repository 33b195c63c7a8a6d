// The data store read in the background: the rows reach the store in one piece
// and only then; the read stops when told to, even in the middle; it reads on a
// connection of its own that sees only what is committed and does not wait for
// a change pending on the shared transaction object.
#include "dataview/core/background_retrieval.h"
#include "dataview/core/data_store.h"
#include "dataview/core/view_rows.h"
#include "store_test_database.h"
#include "store_test_views.h"

#include <QThreadPool>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

constexpr int kCodes = 3000;  // a dozen of the reader's blocks

QStringList codesOf(const DataStore& store) {
    QStringList codes;
    for (int row = 1; row <= store.rowCount(); ++row) codes << store.item(row, 1).toString();
    return codes;
}

// The codes C00001 ... in one statement, from `first` to `last`.
QString insertCodes(int first, int last) {
    QStringList codes;
    for (int i = first; i <= last; ++i) codes << u"('C%1')"_s.arg(i, 5, 10, QChar(u'0'));
    return u"INSERT INTO 类别编号 VALUES "_s + codes.join(u", "_s);
}

}  // namespace

class TstBackgroundRetrieval : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowsArriveInOnePiece();
    void stopsInTheMiddle();
    void cancelledReadNeverReachesTheStore();
    void secondStartWhileRunningIsRefused();
    void readsWhatIsCommittedBesideAPendingChange();

private:
    std::unique_ptr<StoreTestDatabase> db;
    std::unique_ptr<DataStore> store;
};

void TstBackgroundRetrieval::init() {
    db = std::make_unique<StoreTestDatabase>();
    QVERIFY(db->run(codeTableSql()));
    QVERIFY(db->run(insertCodes(1, kCodes)));
    store = std::make_unique<DataStore>(codeTableView());
    QVERIFY(store->setTransObject(&db->sqlca()));
}

void TstBackgroundRetrieval::cleanup() {
    store.reset();
    QThreadPool::globalInstance()->waitForDone();
    db.reset();
}

void TstBackgroundRetrieval::rowsArriveInOnePiece() {
    QVERIFY(db->run(u"DELETE FROM 类别编号 WHERE 类别编号 > 'C00100'"_s));
    QCOMPARE(*store->retrieve(), 100);
    QVERIFY(db->run(insertCodes(101, kCodes)));
    BackgroundRetrieval retrieval(*store);
    QSignalSpy resets(store.get(), &DataStore::reset);
    QSignalSpy retrieved(&retrieval, &BackgroundRetrieval::retrieved);
    QVERIFY(retrieval.start({}));
    QCOMPARE(store->rowCount(), 100);  // the rows held stay while the read runs
    QVERIFY(retrieved.wait(60000));
    QCOMPARE(retrieved.first().first().toInt(), kCodes);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(store->rowCount(), kCodes);
    DataStore direct(codeTableView());
    QVERIFY(direct.setTransObject(&db->sqlca()));
    QCOMPARE(*direct.retrieve(), kCodes);
    QCOMPARE(codesOf(*store), codesOf(direct));
}

void TstBackgroundRetrieval::stopsInTheMiddle() {
    qsizetype readWhenStopped = 0;
    int asked = 0;
    const ReadHooks hooks{[&](qsizetype read) { readWhenStopped = read; },
                          [&] { return ++asked == 2; }};
    const Expected<RowBuffer> rows = readViewRows(codeTableView(), db->sqlca(), {}, hooks);
    QVERIFY(!rows);
    QCOMPARE(rows.error(), u"检索已取消"_s);
    QVERIFY(readWhenStopped > 0 && readWhenStopped < kCodes);
    QCOMPARE(asked, 2);
}

void TstBackgroundRetrieval::cancelledReadNeverReachesTheStore() {
    BackgroundRetrieval retrieval(*store);
    QSignalSpy retrieved(&retrieval, &BackgroundRetrieval::retrieved);
    QSignalSpy failed(&retrieval, &BackgroundRetrieval::failed);
    QSignalSpy resets(store.get(), &DataStore::reset);
    QVERIFY(retrieval.start({}));
    retrieval.cancel();
    QVERIFY(!retrieval.isRunning());
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(retrieved.count() + failed.count() + resets.count(), 0);
    QCOMPARE(store->rowCount(), 0);
}

void TstBackgroundRetrieval::secondStartWhileRunningIsRefused() {
    BackgroundRetrieval retrieval(*store);
    QSignalSpy retrieved(&retrieval, &BackgroundRetrieval::retrieved);
    QVERIFY(retrieval.start({}));
    QVERIFY(!retrieval.start({}));
    QVERIFY(retrieved.wait(60000));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(retrieved.count(), 1);
    QVERIFY(retrieval.start({}));  // and once it has ended, it reads again
    QVERIFY(retrieved.wait(60000));
}

// A save of another window in progress (written, not yet committed) holds the
// register's reserved lock: the background read goes on beside it and shows the
// rows as they are committed.
void TstBackgroundRetrieval::readsWhatIsCommittedBesideAPendingChange() {
    Transaction& sqlca = db->sqlca();
    QCOMPARE(sqlca.execute(u"INSERT INTO 类别编号 VALUES ('X')"_s, {}), 0);
    BackgroundRetrieval retrieval(*store);
    QSignalSpy retrieved(&retrieval, &BackgroundRetrieval::retrieved);
    QSignalSpy failed(&retrieval, &BackgroundRetrieval::failed);
    QVERIFY(retrieval.start({}));
    QVERIFY(retrieved.wait(60000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(store->rowCount(), kCodes);
    QCOMPARE(sqlca.commit(), 0);
}

QTEST_MAIN(TstBackgroundRetrieval)
#include "tst_background_retrieval.moc"
