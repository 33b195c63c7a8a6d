// How the working windows retrieve: in the background, so that the windows'
// thread handles events meanwhile, with the rows shown when all are read; a
// retrieval that fails says so, leaves no rows that could be taken for the
// register's and is tried again; Escape or closing the window cancels one; a
// sheet activated again while it reads does not read twice.
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/window_retrieval.h"
#include "frame/main_frame.h"
#include "frame/main_menu.h"
#include "support/lock_holder.h"
#include "ui/help_line.h"
#include "window_fixture.h"
#include "windows/assets/assets_windows.h"
#include "windows/maintenance/maintenance_windows.h"
#include "windows/reports/asset_report_window.h"
#include "windows/reports/reports_windows.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThreadPool>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QString kFailed = u"检索数据失败："_s;
const QString kBusy = u"检索数据失败：数据库正被其他程序使用，请稍后再试\n"_s;

const WindowEntry& entry(const QString& name) {
    static const WindowCatalog catalog = maintenanceWindows() + assetWindows() + reportWindows();
    return *findWindow(catalog, name);
}

QStringList failures(ScriptedMessageBoxes& messages) {
    return messages.texts().filter(kFailed);
}

class RecordedHelpLine : public HelpLine {
public:
    QString microhelp() const override { return text; }
    void setmicrohelp(const QString& shown) override { text = shown; }
    QString text;
};

WindowRetrieval* retrievalOf(QWidget* window) {
    return window->findChild<WindowRetrieval*>();
}

// Lets every read still at work in the background end, and their answers arrive.
void settle() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

void addWindowRows() {
    QTest::addColumn<QString>("window");
    for (const QString& name :
         {u"w_lbmc"_s, u"w_yhwh"_s, u"w_pelxk"_s, u"w_pelxqd"_s, u"w_pelxtj"_s, u"w_zjfp"_s})
        QTest::newRow(qPrintable(name)) << name;
}

}  // namespace

class TstWindowRetrieval : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void failedRetrievalSaysSoAndIsTriedAgain_data() { addWindowRows(); }
    void failedRetrievalSaysSoAndIsTriedAgain();
    void truncatedRegisterSaysSo_data() { addWindowRows(); }
    void truncatedRegisterSaysSo();
    void deletedRegisterSaysSo_data();
    void deletedRegisterSaysSo();
    void statisticsTriesAgain();
    void eventsAreHandledWhileRetrieving();
    void rowsArriveComplete();
    void escapeCancels_data();
    void escapeCancels();
    void closingCancels();
    void activationDuringRetrievalReadsOnce();
    void frameGoneWhileRetrieving();
    void helpLineGoneIsLeftAlone();

private:
    std::unique_ptr<WindowFixture> f;
};

void TstWindowRetrieval::init() {
    f = std::make_unique<WindowFixture>(true);
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
}

void TstWindowRetrieval::cleanup() {
    f.reset();
    settle();
}

// With another program holding the register, the window says why it shows no
// rows; the card offers no empty first card, as if the register had none.
void TstWindowRetrieval::failedRetrievalSaysSoAndIsTriedAgain() {
    PELX_FILE_ONLY();
    QFETCH(QString, window);
    LockHolder lock(f->db().file(), LockHolder::Exclusive);
    QVERIFY2(lock.holding(), qPrintable(lock.error()));
    f->open(entry(window));
    QVERIFY(f->isOpen());
    const QStringList failed = failures(f->messages());
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.first().startsWith(kBusy), qPrintable(failed.first()));
    QVERIFY2(failed.first().contains(u"database is locked"_s), qPrintable(failed.first()));
    QCOMPARE(f->dw_1()->rowcount(), 0);
    QVERIFY(f->dw_1()->isEnabled());
    if (window == u"w_pelxk"_s) QVERIFY(!f->button(u"cb_4"_s)->isEnabled());

    lock.release();
    f->messages().clear();
    f->activateAgain();
    QVERIFY(waitForRetrievals(f->window()));
    QVERIFY(f->dw_1()->rowcount() > 0);
    QCOMPARE(f->messages().texts(), QStringList());
}

void TstWindowRetrieval::truncatedRegisterSaysSo() {
    PELX_FILE_ONLY();
    QFETCH(QString, window);
    QFile file(f->db().file());
    QVERIFY(file.resize(2048));
    f->open(entry(window));
    const QStringList failed = failures(f->messages());
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.first().contains(u"[SQLite]"_s), qPrintable(failed.first()));
    QVERIFY2(!failed.first().startsWith(kBusy), qPrintable(failed.first()));
    QCOMPARE(f->dw_1()->rowcount(), 0);
}

void TstWindowRetrieval::deletedRegisterSaysSo_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("replaced");
    for (const QString& name : {u"w_lbmc"_s, u"w_pelxtj"_s}) {
        QTest::addRow("%s deleted", qPrintable(name)) << name << false;
        QTest::addRow("%s replaced by a copy", qPrintable(name)) << name << true;
    }
}

// Neither the deleted file, which the open connection could still read, nor a
// file put in its place is shown as the register.
void TstWindowRetrieval::deletedRegisterSaysSo() {
    PELX_FILE_ONLY();
    QFETCH(QString, window);
    QFETCH(bool, replaced);
    const QString file = f->db().file();
    const QString copy = file + u".copy"_s;
    QVERIFY(QFile::copy(file, copy));
    QVERIFY(QFile::remove(file));
    if (replaced) QVERIFY(QFile::rename(copy, file));
    f->open(entry(window));
    QCOMPARE(failures(f->messages()),
             QStringList{kFailed +
                         u"数据库文件已被删除或替换：%1\n请放回该文件后重新启动程序"_s.arg(file)});
    QCOMPARE(f->dw_1()->rowcount(), 0);
}

// The rows shown before go when the next retrieval fails; "统计" reads again.
void TstWindowRetrieval::statisticsTriesAgain() {
    PELX_FILE_ONLY();
    f->open(entry(u"w_pelxtj"_s));
    const int rows = f->dw_1()->rowcount();
    QVERIFY(rows > 0);
    {
        LockHolder lock(f->db().file(), LockHolder::Exclusive);
        QVERIFY(lock.holding());
        f->click(u"cb_1"_s);
        QCOMPARE(failures(f->messages()).size(), 1);
        QCOMPARE(f->dw_1()->rowcount(), 0);
    }
    f->messages().clear();
    f->click(u"cb_1"_s);
    QCOMPARE(f->dw_1()->rowcount(), rows);
    QCOMPARE(f->messages().texts(), QStringList());
}

// The lock is let go by an event handled while the window reads: had the read
// kept the windows' thread, it would have failed on the lock first.
void TstWindowRetrieval::eventsAreHandledWhileRetrieving() {
    PELX_FILE_ONLY();
    LockHolder lock(f->db().file(), LockHolder::Exclusive);
    QVERIFY(lock.holding());
    QWidget* window = f->start(entry(u"w_pelxtj"_s));
    bool handled = false;
    QTimer::singleShot(0, window, [&] {
        handled = retrievalOf(window)->isRunning();
        lock.release();
    });
    QVERIFY(waitForRetrievals(window));
    QVERIFY(handled);
    QCOMPARE(f->messages().texts(), QStringList());
    QVERIFY(f->dw_1()->rowcount() > 0);
}

// While a retrieval reads, the rows shown before stay, greyed, and nothing can
// be done to them; the new rows come in one piece.
void TstWindowRetrieval::rowsArriveComplete() {
    PELX_FILE_ONLY();
    f->open(entry(u"w_lbmc"_s));
    const int before = f->dw_1()->rowcount();
    QVERIFY(before > 1);
    Transaction& sqlca = f->db().sqlca();
    QCOMPARE(
        sqlca.execute(
            u"DELETE FROM 类别名称 WHERE 类别名称 = (SELECT min(类别名称) FROM 类别名称)"_s, {}),
        0);
    QCOMPARE(sqlca.commit(), 0);
    QSignalSpy resets(&f->dw_1()->store(), &DataStore::reset);
    QSignalSpy inserted(&f->dw_1()->store(), &DataStore::rowInserted);
    f->button(u"cb_3"_s)->click();  // 修改
    {
        LockHolder lock(f->db().file(), LockHolder::Exclusive);
        QVERIFY(lock.holding());
        f->button(u"cb_3"_s)->click();  // 取消: retrieves again
        QCoreApplication::processEvents();
        QVERIFY(retrievalOf(f->window())->isRunning());
        QCOMPARE(f->dw_1()->rowcount(), before);
        QVERIFY(!f->dw_1()->isEnabled());
        for (const QString& name : {u"cb_1"_s, u"cb_2"_s, u"cb_3"_s, u"cb_4"_s})
            QVERIFY(!f->button(name)->isEnabled());
    }
    QVERIFY(waitForRetrievals(f->window()));
    QCOMPARE(f->dw_1()->rowcount(), before - 1);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(f->buttons(), u"1110 修改"_s);
    QVERIFY(f->dw_1()->isAncestorOf(QApplication::focusWidget()));
}

void TstWindowRetrieval::escapeCancels_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : {u"w_lbmc"_s, u"w_pelxk"_s, u"w_pelxtj"_s})
        QTest::newRow(qPrintable(name)) << name;
}

void TstWindowRetrieval::escapeCancels() {
    PELX_FILE_ONLY();
    QFETCH(QString, window);
    RecordedHelpLine helpLine;
    f->globals().helpLine = &helpLine;
    LockHolder lock(f->db().file(), LockHolder::Exclusive);
    QVERIFY(lock.holding());
    f->start(entry(window));
    f->messages().clear();  // a drop-down list that could not be read
    QCoreApplication::processEvents();
    QVERIFY(retrievalOf(f->window())->isRunning());
    QVERIFY(!f->dw_1()->isEnabled());
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && f->window()->isAncestorOf(focused));
    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(!retrievalOf(f->window())->isRunning());
    QVERIFY(f->dw_1()->isEnabled());
    QCOMPARE(helpLine.text, u"检索已取消，未显示数据"_s);
    lock.release();
    settle();
    QCOMPARE(f->dw_1()->rowcount(), 0);
    QCOMPARE(f->messages().texts(), QStringList());
    f->globals().helpLine = nullptr;
}

void TstWindowRetrieval::closingCancels() {
    PELX_FILE_ONLY();
    LockHolder lock(f->db().file(), LockHolder::Exclusive);
    QVERIFY(lock.holding());
    f->start(entry(u"w_pelxtj"_s));
    QCoreApplication::processEvents();
    QVERIFY(retrievalOf(f->window())->isRunning());
    QVERIFY(f->sheet()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f->window());
    lock.release();
    settle();
    QCOMPARE(failures(f->messages()), QStringList());
}

// Sheets switched back and forth while the statistics read: one read.
void TstWindowRetrieval::activationDuringRetrievalReadsOnce() {
    PELX_FILE_ONLY();
    QMdiArea area;
    area.resize(1200, 900);
    auto* list = new AssetReportWindow(f->globals(), u"dw_pelxqd"_s);
    auto* statistics = new AssetReportWindow(f->globals(), u"dw_pelxtj"_s);
    QMdiSubWindow* listSheet = area.addSubWindow(list);
    QMdiSubWindow* statisticsSheet = area.addSubWindow(statistics);
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    area.setActiveSubWindow(statisticsSheet);
    QVERIFY(waitForRetrievals(list) && waitForRetrievals(statistics));
    const int rows = statistics->report()->rowcount();
    QVERIFY(rows > 0);

    QSignalSpy resets(&statistics->report()->store(), &DataStore::reset);
    LockHolder lock(f->db().file(), LockHolder::Exclusive);
    QVERIFY(lock.holding());
    area.setActiveSubWindow(listSheet);
    area.setActiveSubWindow(statisticsSheet);
    QCoreApplication::processEvents();
    QVERIFY(retrievalOf(statistics)->isRunning());
    for (int i = 0; i < 3; ++i) {
        area.setActiveSubWindow(listSheet);
        area.setActiveSubWindow(statisticsSheet);
        QCoreApplication::processEvents();
    }
    lock.release();
    QVERIFY(waitForRetrievals(list) && waitForRetrievals(statistics));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(statistics->report()->rowcount(), rows);
    QCOMPARE(failures(f->messages()), QStringList());
}

// The frame, and its help line with it, can go while a sheet still reads.
void TstWindowRetrieval::frameGoneWhileRetrieving() {
    PELX_FILE_ONLY();
    LockHolder lock(f->db().file(), LockHolder::Exclusive);
    QVERIFY(lock.holding());
    auto frame = std::make_unique<MainFrame>(
        f->globals(), maintenanceWindows() + assetWindows() + reportWindows(), u"x"_s);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->open();
    emit frame->menu()->openWindow(u"w_pelxtj"_s);
    QCoreApplication::processEvents();
    auto* statistics = frame->findChild<AssetReportWindow*>();
    QVERIFY(statistics && retrievalOf(statistics)->isRunning());
    QTRY_VERIFY(frame->microhelp().startsWith(u"正在检索数据，已读 0 行"_s));
    frame.reset();
    QVERIFY(!f->globals().helpLine);
    lock.release();
    settle();
    QCOMPARE(failures(f->messages()), QStringList());
}

// A help line that is no longer the program's hears nothing more.
void TstWindowRetrieval::helpLineGoneIsLeftAlone() {
    PELX_FILE_ONLY();
    RecordedHelpLine helpLine;
    helpLine.text = u"before"_s;
    f->globals().helpLine = &helpLine;
    LockHolder lock(f->db().file(), LockHolder::Exclusive);
    QVERIFY(lock.holding());
    f->start(entry(u"w_pelxtj"_s));
    QTRY_VERIFY(helpLine.text.startsWith(u"正在检索数据，已读 0 行"_s));
    f->globals().helpLine = nullptr;
    helpLine.text = u"gone"_s;
    QVERIFY(f->sheet()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(helpLine.text, u"gone"_s);
    lock.release();
    settle();
}

QTEST_MAIN(TstWindowRetrieval)
#include "tst_window_retrieval.moc"
