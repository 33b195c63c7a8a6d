// The change log window: its entries newest first, narrowed by its fields,
// read-only; a card's whole history from the card's context menu; a register
// without a log; what a screen reader reads of it; its export.
#include "control_test_keys.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "frame/main_frame.h"
#include "frame/main_menu.h"
#include "model/schema_script.h"
#include "support/accessibility_events.h"
#include "support/csv_reader.h"
#include "text/runtime_functions.h"
#include "ui/date_mask_edit.h"
#include "window_fixture.h"
#include "windows/assets/assets_windows.h"
#include "windows/maintenance/change_log_window.h"
#include "windows/maintenance/maintenance_windows.h"

#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QString kLog = u"操作日志"_s;
const QString kNoLog =
    u"此数据库还没有操作日志，修改尚未记录。管理员下次登录时会建立它，此后的每次修改都记录在这里。"_s;

// One row of the log as a test writes it. 窗口 has no member because write() fills in the same
// window name for every entry, and 编号 has none because the database numbers the rows.
struct Entry {
    QString time;
    QString account;
    QString table;
    QString key;
    QString operation;
    QString content;
};

// Written in this order, so that 编号 1 to 6 are not the order of the times;
// 1 and 4 share their time.
const QList<Entry> kEntries = {
    {u"2027-01-15 10:00:00"_s, u"admin"_s, u"类别编号"_s, u"A001"_s, u"增加"_s,
     uR"([{"列":"类别编号","新值":"A001"}])"_s},
    {u"2026-12-31 23:59:59"_s, u"admin"_s, u"固定资产"_s, u"A001"_s, u"增加"_s,
     uR"([{"列":"固定资产名称","新值":"车床"}])"_s},
    {u"2027-02-01 00:00:00"_s, u"admin"_s, u"固定资产"_s, u"A001"_s, u"删除"_s,
     uR"([{"列":"固定资产名称","原值":"车床"}])"_s},
    {u"2027-01-15 10:00:00"_s, u"czy"_s, u"固定资产"_s, u"A001"_s, u"修改"_s,
     uR"([{"列":"原值","原值":"100.00","新值":"200.00"}])"_s},
    {u"2027-01-01 00:00:00"_s, u"czy"_s, u"固定资产"_s, u"A002"_s, u"增加"_s,
     uR"([{"列":"规格型号","新值":null}])"_s},
    {u"2027-01-31 23:59:59"_s, u"admin"_s, u"用户管理"_s, u"czy"_s, u"修改"_s,
     uR"([{"列":"密码","新值":"已修改"}])"_s},
};

// The log added as an administrator's first login adds it to an older register.
bool createLogTable(RegisterFixture& db) {
    // Stops at the first statement that fails and then skips the commit, so true means that the
    // whole log is there.
    Transaction& sqlca = db.sqlca();
    for (const QString& statement : historyStatements(sqlca.dialect().name()))
        if (sqlca.execute(statement, {}) != 0) return false;
    return sqlca.commit() == 0;
}

bool dropLogTable(RegisterFixture& db) {
    Transaction& sqlca = db.sqlca();
    return sqlca.execute(u"DROP TABLE \"操作日志\""_s, {}) == 0 && sqlca.commit() == 0;
}

bool write(RegisterFixture& db, const QList<Entry>& entries) {
    Transaction& sqlca = db.sqlca();
    // Times are bound as text. PostgreSQL does not turn a text parameter into a timestamp by
    // itself, hence the cast; elsewhere the plain placeholder is enough.
    const QString time =
        sqlca.dialect().name() == u"PostgreSQL"_s ? u"CAST(? AS timestamp)"_s : u"?"_s;
    // 编号 is left out of the column list, so the numbers follow the order of writing. The tests
    // name entries by those numbers, which is why kEntries must keep its order.
    const QString sql =
        u"INSERT INTO \"操作日志\" (\"时间\", \"帐号\", \"窗口\", \"表名\", "
        u"\"键值\", \"操作\", \"内容\") VALUES (%1, ?, ?, ?, ?, ?, ?)"_s.arg(time);
    constexpr auto C = ValueType::Char;
    for (const Entry& e : entries) {
        // These seven must stay in the order of the columns above; the third is the window name
        // shared by all entries.
        const QList<Param> params = {{C, e.time},   {C, e.account}, {C, u"固定资产卡片"_s},
                                     {C, e.table},  {C, e.key},     {C, e.operation},
                                     {C, e.content}};
        if (sqlca.execute(sql, params) != 0) return false;
    }
    return sqlca.commit() == 0;
}

QString dateTime(const QDate& date) {
    // Noon keeps the entry well inside its day; the first and last seconds of a day are covered by
    // kEntries.
    return date.toString(u"yyyy-MM-dd"_s) + u" 12:00:00"_s;
}

// The entries' 编号 as the view shows them, top to bottom, as "3 6 4".
QString shownNumbers(DataViewControl* dw) {
    // An empty view gives an empty string, which is what a query without a match expects.
    QStringList numbers;
    for (int row = 1; row <= dw->rowcount(); ++row)
        numbers << dw->store().item(row, u"编号"_s).toString();
    return numbers.join(u' ');
}

QString column(DataViewControl* dw, const QString& name) {
    // One string for the whole column lets a single comparison check both the values and their
    // order.
    QStringList values;
    for (int row = 1; row <= dw->rowcount(); ++row) values << dw->getitemstring(row, name);
    return values.join(u'|');
}

// Opens the context menu on the focused field with the keyboard and chooses
// the entry; false when the menu has no such entry, or has it disabled.
bool chooseFromContextMenu(const QString& entry) {
    bool chosen = false;
    // Scheduled before the event is sent, because an open menu can run an event loop of its own
    // and hold up the lines after sendEvent(). The timer then fires inside that loop.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) {
            // Passing over a disabled entry makes the result false for it as well.
            // contextMenuEntries(), which does list it, tells the two cases apart.
            if (action->text() != entry || !action->isEnabled()) continue;
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            chosen = true;
            return;
        }
        // Without the entry the menu has to be closed here, as nothing else in the test would
        // dismiss it.
        menu->close();
    });
    QWidget* field = focused();
    if (!field) return false;
    const QPoint centre = field->rect().center();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, centre, field->mapToGlobal(centre));
    QApplication::sendEvent(field, &key);
    // Gives the timer its turn when no menu opened and so no inner loop ran.
    QCoreApplication::processEvents();
    return chosen;
}

// The entries of the context menu that opens on the focused field.
QStringList contextMenuEntries() {
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // Disabled entries are listed too, so a name found here says that the menu shows it, not
        // that it can be chosen.
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) entries << action->text();
        menu->close();
    });
    QWidget* field = focused();
    const QPoint centre = field->rect().center();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, centre, field->mapToGlobal(centre));
    QApplication::sendEvent(field, &key);
    QCoreApplication::processEvents();
    return entries;
}

}  // namespace

// The tests use one of two set-ups. Those about the window itself open it through the fixture with
// openLog(). Those about the card or the menu build a MainFrame on the fixture's globals, with
// both the maintenance and the asset windows, because the card opens the log as a second sheet.
class TstChangeLog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { f.reset(); }

    void opensOnThisMonth();
    void newestFirst();
    void fieldsNarrowTheEntries_data();
    void fieldsNarrowTheEntries();
    void rangeTheWrongWayRoundIsRefused();
    void contentReadsAsTheChange();
    void nobodyChangesAnEntry();
    void cardShowsItsWholeHistory();
    void historyOfANewCardIsNotOffered();
    void savedCorrectionIsInTheCardsHistory();
    void registerWithoutLogSaysSo();
    void logIsTheAdministratorsOnly_data();
    void logIsTheAdministratorsOnly();
    void screenReaderReadsFieldsAndEntries();
    void exportWritesTheEntriesShown();

private:
    // The window reads once it is shown, as the event loop comes back to it.
    ChangeLogWindow* openLog() {
        f->open(*findWindow(maintenanceWindows(), ChangeLogWindow::kName));
        // Lets the window start its read; waiting sooner could find nothing under way and return
        // at once.
        QCoreApplication::processEvents();
        // QVERIFY cannot be used in a function that returns a pointer, so a read that does not end
        // is only warned about here and left to the caller's comparisons.
        if (!waitForRetrievals(f->window())) qWarning("the log's retrieval did not end");
        return qobject_cast<ChangeLogWindow*>(f->window());
    }
    ChangeLogWindow* window() const { return qobject_cast<ChangeLogWindow*>(f->window()); }
    // Finds a control by its type and object name; the result is null if no child matches both.
    template <typename T>
    T* field(const QString& name) const {
        return f->window()->findChild<T*>(name);
    }
    // Fills the fields as the operator types them, and clicks "查询".
    void query(const QString& from, const QString& to, const QString& account, const QString& table,
               const QString& key) {
        // All five fields are overwritten, so an empty argument clears what an earlier query or
        // the opening of the window left there. The values are set whole, without key events.
        field<DateMaskEdit>(u"em_1"_s)->setText(from);
        field<DateMaskEdit>(u"em_2"_s)->setText(to);
        field<QLineEdit>(u"sle_1"_s)->setText(account);
        field<QComboBox>(u"ddlb_1"_s)->setCurrentText(table);
        field<QLineEdit>(u"sle_2"_s)->setText(key);
        f->click(u"cb_1"_s);
    }

    // Owns the database and the window of the current test. A MainFrame local to a test uses its
    // globals and is gone before cleanup() resets it.
    std::unique_ptr<WindowFixture> f;
};

void TstChangeLog::initTestCase() {
    PELX_SKIP_WITHOUT_SERVER();
}

void TstChangeLog::init() {
    f = std::make_unique<WindowFixture>(true);
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
    // Runs before every test function and data row, so the log starts with 编号 1 to 6, and entries
    // a test adds itself come after them.
    QVERIFY2(write(f->db(), kEntries), qPrintable(f->db().sqlca().sqlErrText()));
}

void TstChangeLog::opensOnThisMonth() {
    const QDate now = today();
    const QDate first(now.year(), now.month(), 1);
    // One day before the first of the next month, whatever the month's length: 2027-02-01 goes to
    // 2027-03-01 and back to 2027-02-28.
    const QDate last = first.addMonths(1).addDays(-1);
    // Written before the log opens, since it reads once it is shown. M1 and M2 lie on the first
    // and last day of the month, M0 and M3 one day outside it on either side.
    QVERIFY(write(
        f->db(), {{dateTime(first), u"admin"_s, u"固定资产"_s, u"M1"_s, u"增加"_s, {}},
                  {dateTime(last), u"admin"_s, u"固定资产"_s, u"M2"_s, u"修改"_s, {}},
                  {dateTime(first.addDays(-1)), u"admin"_s, u"固定资产"_s, u"M0"_s, u"增加"_s, {}},
                  {dateTime(last.addDays(1)), u"admin"_s, u"固定资产"_s, u"M3"_s, u"增加"_s, {}}}));
    openLog();
    QCOMPARE(field<DateMaskEdit>(u"em_1"_s)->text(), first.toString(u"yyyy-MM-dd"_s));
    QCOMPARE(field<DateMaskEdit>(u"em_2"_s)->text(), last.toString(u"yyyy-MM-dd"_s));
    // The entries written above around the month, and any of kEntries in it.
    QStringList keys = column(f->dw_1(), u"键值"_s).split(u'|');
    // kEntries has the keys A001, A002 and czy, none of which starts with M, so the result does
    // not depend on the month the test runs in.
    keys.removeIf([](const QString& key) { return !key.startsWith(u'M'); });
    QCOMPARE(keys.join(u'|'), u"M2|M1"_s);
    // This loop takes in the rows of kEntries too, which the key filter left out of the
    // comparison.
    for (const QString& time : column(f->dw_1(), u"时间"_s).split(u'|')) {
        const QDate day = QDate::fromString(time.left(10), u"yyyy-MM-dd"_s);
        QVERIFY2(day >= first && day <= last, qPrintable(time));
    }
    QCOMPARE(f->messages().shown().size(), 0);
}

void TstChangeLog::newestFirst() {
    openLog();
    // Five empty arguments lift the month the window opened with, so that entries of all dates
    // show.
    query({}, {}, {}, {}, {});
    // Newest time first. 4 and 1 share 2027-01-15 10:00:00, and there the higher 编号 comes first.
    QCOMPARE(shownNumbers(f->dw_1()), u"3 6 4 1 5 2"_s);
    QCOMPARE(f->dw_1()->getitemstring(1, u"时间"_s), u"2027-02-01 00:00:00"_s);
    QCOMPARE(f->dw_1()->getitemstring(6, u"时间"_s), u"2026-12-31 23:59:59"_s);
    QCOMPARE(f->messages().shown().size(), 0);
}

void TstChangeLog::fieldsNarrowTheEntries_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("every field empty")
        << u""_s << u""_s << u""_s << u""_s << u""_s << u"3 6 4 1 5 2"_s;
    // 6 is from the last second of January and 5 from its first, and both are in. 3 falls on
    // midnight of 1 February, one second after 6, and is out, as is 2 from the last second of
    // December.
    QTest::newRow("a month, its first and last second in it")
        << u"2027-01-01"_s << u"2027-01-31"_s << u""_s << u""_s << u""_s << u"6 4 1 5"_s;
    // The same date at both ends means that whole day, not an empty span between two midnights.
    QTest::newRow("one day") << u"2027-01-15"_s << u"2027-01-15"_s << u""_s << u""_s << u""_s
                             << u"4 1"_s;
    QTest::newRow("from a day on")
        << u"2027-01-15"_s << u""_s << u""_s << u""_s << u""_s << u"3 6 4 1"_s;
    QTest::newRow("up to a day") << u""_s << u"2027-01-01"_s << u""_s << u""_s << u""_s << u"5 2"_s;
    QTest::newRow("an account") << u""_s << u""_s << u"czy"_s << u""_s << u""_s << u"4 5"_s;
    // Spaces around an account do not count, so the result is that of the row before.
    QTest::newRow("an account typed with spaces")
        << u""_s << u""_s << u" czy "_s << u""_s << u""_s << u"4 5"_s;
    QTest::newRow("a table") << u""_s << u""_s << u""_s << u"固定资产"_s << u""_s << u"3 4 5 2"_s;
    QTest::newRow("a key in any table")
        << u""_s << u""_s << u""_s << u""_s << u"A001"_s << u"3 4 1 2"_s;
    // 1 drops out here: its key is A001 as well, but in 类别编号.
    QTest::newRow("a key in one table")
        << u""_s << u""_s << u""_s << u"固定资产"_s << u"A001"_s << u"3 4 2"_s;
    // The key names what was changed, not who changed it: 6 is admin's change to czy, while czy's
    // own entries 4 and 5 do not match.
    QTest::newRow("a key that is an account's code")
        << u""_s << u""_s << u""_s << u""_s << u"czy"_s << u"6"_s;
    QTest::newRow("every field") << u"2027-01-01"_s << u"2027-01-31"_s << u"czy"_s << u"固定资产"_s
                                 << u"A001"_s << u"4"_s;
    QTest::newRow("no entry matches")
        << u"2027-01-01"_s << u"2027-01-31"_s << u""_s << u"类别名称"_s << u""_s << u""_s;
    // The text is compared as one value, quotes included, and no entry has such a key. Read as
    // part of the statement, its OR would match every entry.
    QTest::newRow("a key holding SQL is a key")
        << u""_s << u""_s << u""_s << u""_s << u"A001' OR '1'='1"_s << u""_s;
}

void TstChangeLog::fieldsNarrowTheEntries() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, account);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    openLog();
    query(from, to, account, table, key);
    QCOMPARE(shownNumbers(f->dw_1()), shown);
    // An empty result is a normal answer, so the rows without a match must not bring up a message
    // either.
    QCOMPARE(f->messages().shown().size(), 0);
}

void TstChangeLog::rangeTheWrongWayRoundIsRefused() {
    openLog();
    // Fills the view with the six entries first, so that the refused queries below can be seen to
    // leave them in place.
    query({}, {}, {}, {}, {});
    query(u"2027-02-01"_s, u"2027-01-01"_s, {}, {}, {});
    QCOMPARE(f->messages().lastText(), u"起始日期不能晚于截止日期"_s);
    QCOMPARE(shownNumbers(f->dw_1()), u"3 6 4 1 5 2"_s);
    f->messages().clear();
    // Month 13 has the shape of a date but is none, so the query refuses it even with the other
    // end left open.
    query(u"2027-13-01"_s, {}, {}, {}, {});
    QCOMPARE(f->messages().lastText(), u"请输入有效的日期(yyyy-mm-dd)"_s);
    QCOMPARE(shownNumbers(f->dw_1()), u"3 6 4 1 5 2"_s);
}

void TstChangeLog::contentReadsAsTheChange() {
    openLog();
    query({}, {}, {}, {}, {});
    // The values follow the rows 3 6 4 1 5 2. A change with both values reads with an arrow, an
    // addition shows its new value alone, a deletion its old one, and a JSON null reads as （空）.
    QCOMPARE(column(f->dw_1(), u"compute_1"_s),
             u"固定资产名称：车床|密码：已修改|原值：100.00 → 200.00|类别编号：A001|"
             u"规格型号：（空）|固定资产名称：车床"_s);
    // Row 3 shows 编号 4, which is index 3 in kEntries. 内容 keeps the stored JSON; the readable form
    // is in compute_1.
    QCOMPARE(f->dw_1()->getitemstring(3, u"内容"_s), kEntries.at(3).content);
    QCOMPARE(f->dw_1()->describe(u"t_1.text"_s), u"修改内容"_s);
}

// Neither typing, nor an update, nor the window's controls change an entry.
void TstChangeLog::nobodyChangesAnEntry() {
    openLog();
    query({}, {}, {}, {}, {});
    DataViewControl* dw = f->dw_1();
    // Columns count from 1, so the loop runs up to and including columnCount().
    for (int c = 1; c <= dw->columnCount(); ++c) QVERIFY(!dw->store().isEditable(c));
    dw->setrow(2);
    // The click puts the keys that follow where an edit would start if the view allowed one.
    clickCell(dw, 2, dw->store().columnNumber(u"键值"_s));
    typeText(u"X9"_s);
    pressKey(Qt::Key_Delete);
    pressKey(Qt::Key_Return);
    QCOMPARE(dw->store().modifiedCount(), 0);
    // With nothing modified the update still reports success, 1, and the query after it shows the
    // stored keys as they were written.
    QCOMPARE(dw->update(), 1);
    QCOMPARE(f->db().texts(u"SELECT \"键值\" FROM \"操作日志\" ORDER BY \"编号\""_s),
             (QStringList{u"A001"_s, u"A001"_s, u"A001"_s, u"A001"_s, u"A002"_s, u"czy"_s}));
    QStringList buttons;
    for (QPushButton* button : f->window()->findChildren<QPushButton*>()) buttons << button->text();
    // Sorting frees the comparison from the order in which the window created its buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{u"关闭"_s, u"查询"_s}));
    // The helper opens the menu on the focused widget, so the focus goes back to the view first.
    dw->setfocus();
    const QStringList entries = contextMenuEntries();
    QVERIFY2(entries.contains(u"导出..."_s), qPrintable(entries.join(u", "_s)));
    for (const QString& entry : entries) QVERIFY2(!entry.contains(u"删除"_s), qPrintable(entry));
}

// The card's history whatever the dates and accounts, and none of another card
// or of the same code in another table.
void TstChangeLog::cardShowsItsWholeHistory() {
    const QString code = f->db().texts(u"SELECT \"固定资产编号\" FROM \"固定资产\""_s).value(0);
    QVERIFY(!code.isEmpty());
    // The first two entries make up the card's history, one years old and by another account, one
    // from today. The third has the same code in 类别编号 and must stay out.
    QVERIFY(
        write(f->db(), {{u"2020-03-04 05:06:07"_s, u"czy"_s, u"固定资产"_s, code, u"增加"_s, {}},
                        {dateTime(today()), u"admin"_s, u"固定资产"_s, code, u"修改"_s, {}},
                        {dateTime(today()), u"admin"_s, u"类别编号"_s, code, u"增加"_s, {}}}));
    MainFrame frame(f->globals(), maintenanceWindows() + assetWindows(), u"x"_s);
    // The frame lives on the stack, so Qt must not delete it when it closes.
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    frame.open();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.menu()->entry(u"m_固定资产卡片"_s)->trigger();
    QWidget* card = frame.clientArea()->activeSubWindow()->widget();
    // The search below could run on an unfilled view without this wait.
    QVERIFY(waitForRetrievals(card));
    auto* cards = card->findChild<DataViewControl*>(u"dw_1"_s);
    // The search ends one past rowcount() when the code is not found, which the check after the
    // loop catches.
    int row = 1;
    while (row <= cards->rowcount() && cards->getitemstring(row, u"固定资产编号"_s) != code) ++row;
    QVERIFY(row <= cards->rowcount());
    // The history asked for is that of the current row, and the menu opens on the focused field,
    // so both have to be set before the menu is used.
    cards->setrow(row);
    cards->scrolltorow(row);
    cards->setcolumn(u"固定资产名称"_s);
    cards->setfocus();
    QVERIFY(chooseFromContextMenu(u"查看历史"_s));
    auto* log = qobject_cast<ChangeLogWindow*>(frame.clientArea()->activeSubWindow()->widget());
    QVERIFY(log);
    QVERIFY(waitForRetrievals(log));
    QCOMPARE(log->windowTitle(), kLog);
    // Both dates are empty: opened from a card, the log does not start on the current month as it
    // does from openLog().
    QCOMPARE(log->findChild<DateMaskEdit*>(u"em_1"_s)->take(), QDate());
    QCOMPARE(log->findChild<DateMaskEdit*>(u"em_2"_s)->take(), QDate());
    QCOMPARE(log->findChild<QComboBox*>(u"ddlb_1"_s)->currentText(), u"固定资产"_s);
    QCOMPARE(log->findChild<QLineEdit*>(u"sle_2"_s)->text(), code);
    QCOMPARE(column(log->log(), u"时间"_s), dateTime(today()) + u"|2020-03-04 05:06:07"_s);
    QCOMPARE(column(log->log(), u"表名"_s), u"固定资产|固定资产"_s);
    QCOMPARE(column(log->log(), u"键值"_s), code + u'|' + code);

    // Asked again from the card, the open log comes to the front with that card.
    frame.clientArea()->setActiveSubWindow(frame.clientArea()->subWindowList().first());
    // Left in place, this account would cut the list to the one entry by czy. The two rows counted
    // below show that asking again from the card clears it.
    log->findChild<QLineEdit*>(u"sle_1"_s)->setText(u"czy"_s);
    cards->setfocus();
    QVERIFY(chooseFromContextMenu(u"查看历史"_s));
    QVERIFY(waitForRetrievals(log));
    QCOMPARE(frame.clientArea()->activeSubWindow()->widget(), log);
    // The card and one log: the second request reuses the open window and adds no other.
    QCOMPARE(frame.clientArea()->subWindowList().size(), 2);
    QCOMPARE(log->log()->rowcount(), 2);
    QCOMPARE(f->messages().shown().size(), 0);
}

void TstChangeLog::historyOfANewCardIsNotOffered() {
    f->globals().sheets = nullptr;
    MainFrame frame(f->globals(), maintenanceWindows() + assetWindows(), u"x"_s);
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    frame.open();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.menu()->entry(u"m_固定资产卡片"_s)->trigger();
    QWidget* card = frame.clientArea()->activeSubWindow()->widget();
    QVERIFY(waitForRetrievals(card));
    card->findChild<QPushButton*>(u"cb_1"_s)->click();
    auto* cards = card->findChild<DataViewControl*>(u"dw_1"_s);
    cards->setcolumn(u"固定资产名称"_s);
    cards->setfocus();
    // The two checks together say that the entry is there but disabled: the first helper lists it,
    // the second cannot choose it.
    QVERIFY(contextMenuEntries().contains(u"查看历史"_s));
    QVERIFY(!chooseFromContextMenu(u"查看历史"_s));
    QCOMPARE(frame.clientArea()->subWindowList().size(), 1);
}

// The whole way: a correction saved in the card, recorded by the save, read
// back from the card.
void TstChangeLog::savedCorrectionIsInTheCardsHistory() {
    // The account the save is recorded under. It has to be set before saving and comes back in 帐号
    // below.
    f->db().sqlca().historyAccount = u"admin"_s;
    MainFrame frame(f->globals(), maintenanceWindows() + assetWindows(), u"x"_s);
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    frame.open();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.menu()->entry(u"m_固定资产卡片"_s)->trigger();
    QWidget* card = frame.clientArea()->activeSubWindow()->widget();
    QVERIFY(waitForRetrievals(card));
    auto* cards = card->findChild<DataViewControl*>(u"dw_1"_s);
    // Code and name are read before the change, because the expected text needs the old name.
    const QString code = cards->getitemstring(1, u"固定资产编号"_s);
    const QString name = cards->getitemstring(1, u"固定资产名称"_s);
    QCOMPARE(cards->setitem(1, u"固定资产名称"_s, u"改过的名称"_s), 1);
    cards->setrow(1);
    cards->setcolumn(u"固定资产名称"_s);
    cards->setfocus();
    // Answers the question the save asks. It is queued beforehand because the save runs inside the
    // call that chooses the menu entry.
    f->messages().answer({1});
    QVERIFY(chooseFromContextMenu(u"保存对此卡片的修改"_s));
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    QVERIFY(chooseFromContextMenu(u"查看历史"_s));
    auto* log = qobject_cast<ChangeLogWindow*>(frame.clientArea()->activeSubWindow()->widget());
    QVERIFY(log);
    QVERIFY(waitForRetrievals(log));
    // One saved correction makes one entry, and the log holds nothing else for this card.
    QCOMPARE(log->log()->rowcount(), 1);
    QCOMPARE(log->log()->getitemstring(1, u"键值"_s), code);
    QCOMPARE(log->log()->getitemstring(1, u"帐号"_s), u"admin"_s);
    QCOMPARE(log->log()->getitemstring(1, u"窗口"_s), u"固定资产卡片"_s);
    QCOMPARE(log->log()->getitemstring(1, u"操作"_s), u"修改"_s);
    QCOMPARE(log->log()->getitemstring(1, u"compute_1"_s),
             u"固定资产名称："_s + name + u" → 改过的名称"_s);
    QCOMPARE(log->log()->getitemstring(1, u"时间"_s).left(10), today().toString(u"yyyy-MM-dd"_s));
}

void TstChangeLog::registerWithoutLogSaysSo() {
    QVERIFY2(dropLogTable(f->db()), qPrintable(f->db().sqlca().sqlErrText()));
    openLog();
    // A missing table brings up this one explanation and no database error.
    QCOMPARE(f->messages().texts(), QStringList{kNoLog});
    QCOMPARE(f->dw_1()->rowcount(), 0);
    f->messages().clear();
    // A repeated query gives the message again, so the window does not stay silent after the first
    // time.
    query({}, {}, {}, {}, {});
    QCOMPARE(f->messages().texts(), QStringList{kNoLog});
    // The log is created while the window stays open. The next query must find it, with no need to
    // open the window again.
    QVERIFY(createLogTable(f->db()));
    QVERIFY(write(f->db(), kEntries.mid(0, 2)));
    f->messages().clear();
    query({}, {}, {}, {}, {});
    QCOMPARE(f->messages().shown().size(), 0);
    QCOMPARE(f->dw_1()->rowcount(), 2);
}

// The menu item and the card's entry.
void TstChangeLog::logIsTheAdministratorsOnly_data() {
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("administrator") << u"管理员"_s << true;
    QTest::newRow("operator") << u"操作员"_s << false;
}

void TstChangeLog::logIsTheAdministratorsOnly() {
    QFETCH(QString, rights);
    QFETCH(bool, enabled);
    // Set before the frame is built, so that the menu and the card work with these rights from the
    // start.
    f->globals().ls_qx = rights;
    MainFrame frame(f->globals(), maintenanceWindows() + assetWindows(), u"x"_s);
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    frame.open();
    QAction* item = frame.menu()->entry(u"m_操作日志"_s);
    QVERIFY(item);
    QCOMPARE(item->text(), kLog);
    QCOMPARE(frame.menu()->group(u"m_系统管理"_s)->actions().contains(item), true);
    // What the rights switch on or off here is the group 系统管理 that holds the item; the item's own
    // state is not compared.
    QCOMPARE(frame.menu()->entry(u"m_系统管理"_s)->isEnabled(), enabled);
    frame.menu()->entry(u"m_固定资产卡片"_s)->trigger();
    QWidget* card = frame.clientArea()->activeSubWindow()->widget();
    QVERIFY(waitForRetrievals(card));
    auto* cards = card->findChild<DataViewControl*>(u"dw_1"_s);
    cards->setcolumn(u"固定资产名称"_s);
    cards->setfocus();
    // For an operator the entry is missing altogether, since contextMenuEntries() would list a
    // disabled one. A new card differs: there it is shown but disabled.
    QCOMPARE(contextMenuEntries().contains(u"查看历史"_s), enabled);
}

void TstChangeLog::screenReaderReadsFieldsAndEntries() {
    AccessibilityEvents events;
    openLog();
    query({}, {}, {}, {}, {});
    QWidget* sheet = f->sheet();
    QCOMPARE(QAccessible::queryAccessibleInterface(sheet)->text(QAccessible::Name), kLog);
    QStringList names;
    // The five fields that query() fills. A field without an accessible name would turn up as an
    // empty string in the comparison.
    for (const QString& name : {u"em_1"_s, u"em_2"_s, u"sle_1"_s, u"ddlb_1"_s, u"sle_2"_s})
        names << QAccessible::queryAccessibleInterface(f->window()->findChild<QWidget*>(name))
                     ->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{u"起始日期"_s, u"截止日期"_s, u"帐号"_s, u"表名"_s, u"键值"_s}));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(gridOf(f->dw_1()));
    // Checked before use, since tableInterface() is null for a widget that does not present itself
    // as a table.
    QVERIFY(grid && grid->tableInterface());
    QAccessibleTableInterface* cells = grid->tableInterface();
    // Six rows for the six entries: the heading is not counted as a row.
    QCOMPARE(cells->rowCount(), 6);
    // The view counts columns from 1 and the accessible table from 0, hence the subtraction. Rows
    // count from 0 there too, so row 2 below is 编号 4.
    const int key = f->dw_1()->store().columnNumber(u"键值"_s) - 1;
    const int readable = f->dw_1()->store().columnNumber(u"compute_1"_s) - 1;
    QCOMPARE(cells->cellAt(0, key)->text(QAccessible::Name), u"A001"_s);
    QCOMPARE(cells->cellAt(2, readable)->text(QAccessible::Name), u"原值：100.00 → 200.00"_s);
    QCOMPARE(cells->columnDescription(readable), u"修改内容"_s);
}

void TstChangeLog::exportWritesTheEntriesShown() {
    openLog();
    // The account narrows the view to 4 and 5, so the file can be told from an export of the whole
    // log.
    query({}, {}, u"czy"_s, {}, {});
    auto* output = f->window()->findChild<ViewOutput*>();
    QVERIFY(output);
    const QString path = f->db().environment().filePath(u"log.csv"_s);
    QVERIFY(output->exportTo({path, ExportFileType::Csv}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An empty optional means that the bytes could not be decoded, and the test stops there before
    // it looks at rows.
    const std::optional<QString> text = decodeUtf8WithMark(file.readAll());
    QVERIFY(text);
    const std::optional<QList<QStringList>> rows = readCsv(*text);
    QVERIFY(rows);
    // The heading row and the two entries shown.
    QCOMPARE(rows->size(), 3);
    QCOMPARE(rows->at(0).mid(0, 3), (QStringList{u"编号"_s, u"时间"_s, u"帐号"_s}));
    // Index 7 is the eighth column: the file has the readable text there, under the heading the
    // view shows for it.
    QCOMPARE(rows->at(0).at(7), u"修改内容"_s);
    QCOMPARE(rows->at(1).mid(0, 3), (QStringList{u"4"_s, u"2027-01-15 10:00:00"_s, u"czy"_s}));
    QCOMPARE(rows->at(1).at(7), u"原值：100.00 → 200.00"_s);
    QCOMPARE(rows->at(2).at(0), u"5"_s);
}

QTEST_MAIN(TstChangeLog)
#include "tst_change_log.moc"
