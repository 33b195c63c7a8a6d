/*
 * Clicks and types in the category code list as a user would, then compares the messages shown,
 * the state of the buttons, the rows of the grid and the codes stored in the database. Each test
 * gets a fixture of its own; openCodes shows the window and drops earlier messages, so changes
 * made to the table behind the window's back come before it where the window is meant to read
 * them. An answer to a question has to be queued before the click that asks it, and {2} means No;
 * with nothing queued the question is taken as Yes. Where a commit matters, a second connection or
 * a reader of the file looks at the data.
 */
#include "control_test_keys.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/data_view_control.h"
#include "support/lock_holder.h"
#include "support/sqlite_reader.h"
#include "support/write_block.h"
#include "window_fixture.h"
#include "windows/maintenance/list_window_instances.h"

#include <QAccessible>
#include <QMdiSubWindow>
#include <QtTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QString kAskSave = u"您确定要保存当前信息吗?"_s;
const QString kAskDiscard = u"数据已修改但未保存，确定放弃修改并关闭吗？"_s;
// What buttons() returns in the three states: kBrowsing after opening, after a successful save and
// after cancelling; kAdding once cb_1 is clicked; kEditing once cb_3 is. A refused or declined
// save leaves the state as it was, which the tests check with the same texts.
const QString kBrowsing = u"1110 修改"_s;
const QString kAdding = u"1001 修改"_s;
const QString kEditing = u"0011 取消"_s;
// The driver's line below the window's own message, hence the leading line break. Table and column
// have the same name, so it is passed twice.
QString duplicate(const QString& value) {
    return u'\n' + test::duplicateKeyText(u"类别编号"_s, u"类别编号"_s, value);
}
// Ends without a result code; lockedSaveFailsAndKeepsRows appends one for the case where the
// driver reports it.
const QString kBusy = u"保存失败\n数据库正被其他程序使用，请稍后再试\n[SQLite]database is locked"_s;

// Works in two steps: the inner describe turns column number 1 into its name, the outer one asks
// for that column's Protect. The tests expect "1" while browsing and "0" while adding or editing.
QString protects(DataViewControl* dw) {
    return dw->describe(dw->describe(u"#1.Name"_s) + u".Protect"_s);
}

// The select sets no order, so the list is sorted here; the callers look only at its size and at
// what it contains.
QStringList codes(WindowFixture& f) {
    QStringList all = f.db().texts(u"select 类别编号 from 类别编号"_s);
    all.sort();
    return all;
}

}  // namespace

// The list maintenance window over the category codes: its three states and
// every transition, the messages and confirmations, the writes and their commit
// or rollback, and the question before pending changes are thrown away.
class TstListWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensBrowsing();
    void addTwiceThenSaveWritesBoth();
    void addingSavesChangedExistingRows();
    void declinedSaveChangesNothing();
    void modifyThenCancelReadsAgain();
    void modifyThenSaveWritesTheChange();
    void deleteAsksAndWrites();
    void deleteOnAnEmptyGrid();
    void deleteWhileFilteredRemovesRowShown();
    void refusedSaveKeepsEveryRow_data();
    void refusedSaveKeepsEveryRow();
    void refusedDeleteStaysPending();
    void textIsStoredExactly_data();
    void textIsStoredExactly();
    void overlongTextIsRefusedAndKept();
    void lockedSaveFailsAndKeepsRows_data();
    void lockedSaveFailsAndKeepsRows();
    void unwritableSaveFailsWholeThenSavesWhole_data();
    void unwritableSaveFailsWholeThenSavesWhole();
    void registerReadOnlyAtStartIsSavedOnceWritable();
    void clickHighlightsOneRow();
    void closeAsksOnlyWithPendingChanges_data();
    void closeAsksOnlyWithPendingChanges();
    void closeBoxAsksToo();
    void reachedByKeyboardAndAssistiveTechnology();

private:
    // Holds the window and its database for one test. cleanup resets it, so pointers such as `dw`
    // are good only within the test that fetched them.
    std::unique_ptr<WindowFixture> f;
    void openCodes() {
        f->open(listWindowEntry(u"w_lbbh"_s));
        f->messages().clear();
    }
};

void TstListWindow::init() {
    f = std::make_unique<WindowFixture>();
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
}

void TstListWindow::cleanup() {
    f.reset();
}

void TstListWindow::opensBrowsing() {
    openCodes();
    DataViewControl* dw = f->dw_1();
    QCOMPARE(f->window()->windowTitle(), u"类别编号"_s);
    QCOMPARE(dw->rowcount(), 6);
    QCOMPARE(f->buttons(), kBrowsing);
    QCOMPARE(protects(dw), u"1"_s);
    // A current row exists from the start, but none is highlighted until the user clicks one.
    for (int row = 1; row <= dw->rowcount(); ++row) QVERIFY(!dw->isselected(row));
    QStringList captions;
    for (const QString& name : {u"cb_1"_s, u"cb_2"_s, u"cb_3"_s, u"cb_4"_s, u"cb_5"_s})
        captions << f->button(name)->text();
    QCOMPARE(captions, (QStringList{u"增加"_s, u"删除"_s, u"修改"_s, u"确定"_s, u"关闭"_s}));
    QVERIFY(f->messages().shown().isEmpty());
}

void TstListWindow::addTwiceThenSaveWritesBoth() {
    openCodes();
    DataViewControl* dw = f->dw_1();
    f->click(u"cb_1"_s);
    QCOMPARE(f->buttons(), kAdding);
    QCOMPARE(protects(dw), u"0"_s);
    // The table starts with six codes, so the first new row is 7 and the next one 8.
    QCOMPARE(dw->getrow(), 7);
    QCOMPARE(dw->getcolumn(), 1);
    // The text goes to whatever has the focus, so this also needs cb_1 to have put the cursor into
    // the new row.
    typeText(u"91"_s);
    // Adding again has to accept the text still in the editor of row 7; it is checked after the
    // save.
    f->click(u"cb_1"_s);
    QCOMPARE(f->buttons(), kAdding);
    QCOMPARE(dw->getrow(), 8);
    typeText(u"92"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    QVERIFY(f->messages().shown().first().question);
    QCOMPARE(f->messages().shown().last().title, u"提示"_s);
    QCOMPARE(f->buttons(), kBrowsing);
    QCOMPARE(protects(dw), u"1"_s);
    QCOMPARE(dw->getitemstring(7, u"类别编号"_s), u"91"_s);
    QCOMPARE(dw->getitemstring(8, u"类别编号"_s), u"92"_s);
    // committed: a second connection sees them
    QString error;
    // The window's own connection would see its rows even before a commit; another connection sees
    // them only afterwards.
    std::unique_ptr<Transaction> other = test::connect(f->db().connectString(), &error);
    QVERIFY2(other, qPrintable(error));
    QList<Row> rows;
    other->select(u"select count(*) from 类别编号 where 类别编号 in ('91', '92')"_s, {},
                  {ValueType::Long}, rows);
    // value() gives an empty default where there is no row, so a select that fails compares 0 with
    // 2 and does not crash.
    QCOMPARE(rows.value(0).value(0).toInt(), 2);
}

void TstListWindow::addingSavesChangedExistingRows() {
    openCodes();
    f->click(u"cb_1"_s);
    typeText(u"91"_s);
    // An existing row changed while the window is in its adding state: the one save has to write
    // both this change and the new row.
    f->type(1, u"类别编号"_s, u"x"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    QVERIFY(!codes(*f).contains(u"01"_s));
    // The expected code is read from the grid, as the test does not assume how typing “x” combines
    // with the text already there.
    QVERIFY(codes(*f).contains(f->dw_1()->getitemstring(1, u"类别编号"_s)));
    QVERIFY(codes(*f).contains(u"91"_s));
}

void TstListWindow::declinedSaveChangesNothing() {
    openCodes();
    f->click(u"cb_1"_s);
    typeText(u"91"_s);
    // Answers the save question with No.
    f->messages().answer({2});
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), QStringList{kAskSave});
    QCOMPARE(f->buttons(), kAdding);
    // The typed text was accepted into the row before the question came, and declining does not
    // take it back.
    QCOMPARE(f->dw_1()->getitemstring(7, u"类别编号"_s), u"91"_s);
    QVERIFY(!codes(*f).contains(u"91"_s));
}

void TstListWindow::modifyThenCancelReadsAgain() {
    openCodes();
    f->click(u"cb_3"_s);
    QCOMPARE(f->buttons(), kEditing);
    QCOMPARE(protects(f->dw_1()), u"0"_s);
    f->type(2, u"类别编号"_s, u"x"_s);
    // While editing, cb_3 cancels. The rows are read again from the database, so row 2 is “02”
    // once more, and no question is asked although a change is lost.
    f->click(u"cb_3"_s);
    QCOMPARE(f->buttons(), kBrowsing);
    QCOMPARE(protects(f->dw_1()), u"1"_s);
    QCOMPARE(f->dw_1()->getitemstring(2, u"类别编号"_s), u"02"_s);
    QVERIFY(f->messages().shown().isEmpty());
}

void TstListWindow::modifyThenSaveWritesTheChange() {
    openCodes();
    f->click(u"cb_3"_s);
    f->type(2, u"类别编号"_s, u"x"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    QCOMPARE(f->buttons(), kBrowsing);
    QVERIFY(codes(*f).contains(f->dw_1()->getitemstring(2, u"类别编号"_s)));
    // The old code must be gone: the save updates the row and does not add a second one beside it.
    QVERIFY(!codes(*f).contains(u"02"_s));
}

void TstListWindow::deleteAsksAndWrites() {
    openCodes();
    DataViewControl* dw = f->dw_1();
    dw->setrow(3);
    // The first deletion is declined and must leave all six rows; the second, with no answer
    // queued, goes through.
    f->messages().answer({2});
    f->click(u"cb_2"_s);
    QCOMPARE(f->messages().texts(), QStringList{u"您确定要删除所选记录?"_s});
    QCOMPARE(dw->rowcount(), 6);
    f->messages().clear();
    f->click(u"cb_2"_s);
    QCOMPARE(f->messages().texts(), (QStringList{u"您确定要删除所选记录?"_s, u"删除成功"_s}));
    QCOMPARE(dw->rowcount(), 5);
    // Deleting writes at once, with no click on cb_4 in between.
    QVERIFY(!codes(*f).contains(u"03"_s));
    QCOMPARE(f->buttons(), kBrowsing);
}

void TstListWindow::deleteOnAnEmptyGrid() {
    QVERIFY(f->db().sqlca().execute(u"delete from 类别编号"_s, {}) == 0);
    // Committed before the window opens, so the window reads an empty table.
    f->db().sqlca().commit();
    openCodes();
    f->click(u"cb_2"_s);
    // The message comes in place of the question, as there is no row to ask about.
    QCOMPARE(f->messages().texts(), QStringList{u"当前无记录可删除"_s});
    QCOMPARE(f->buttons(), kBrowsing);
}

// Filtered, 删除 removes the row shown, never the hidden one chosen before; with
// no row shown there is none to delete.
void TstListWindow::deleteWhileFilteredRemovesRowShown() {
    openCodes();
    DataViewControl* dw = f->dw_1();
    // Row 3 is made current first, and the filter then hides it. A deletion that went by the
    // earlier choice would remove this row.
    dw->setrow(3);
    const QString hidden = dw->getitemstring(3, u"类别编号"_s);
    const QString shown = dw->getitemstring(1, u"类别编号"_s);
    dw->shownRows().filterBy(shown, dw->store().columnNumber(u"类别编号"_s));
    // The steps below need exactly one row shown, so that it is clear which one must go.
    QCOMPARE(dw->shownRows().count(), 1);
    f->messages().answer({1});
    f->click(u"cb_2"_s);
    QCOMPARE(f->messages().texts(), (QStringList{u"您确定要删除所选记录?"_s, u"删除成功"_s}));
    QVERIFY(!codes(*f).contains(shown));
    QVERIFY(codes(*f).contains(hidden));
    f->messages().clear();
    dw->shownRows().filterBy(u"无此类别"_s, 0);
    f->click(u"cb_2"_s);
    QCOMPARE(f->messages().texts(), QStringList{u"当前无记录可删除"_s});
    // rowcount() counts hidden rows as well: six less the one deleted, although the filter shows
    // none.
    QCOMPARE(dw->rowcount(), 5);
}

void TstListWindow::refusedSaveKeepsEveryRow_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("refusal");
    // The first row alone could be written, and the second then breaks the unique key. The message
    // names the value, followed by the driver's line.
    QTest::newRow("same value twice") << QStringList{u"91"_s, u"91"_s}
                                      << u"保存失败\n类别编号“91”已经存在"_s + duplicate(u"91"_s);
    QTest::newRow("an existing value") << QStringList{u"92"_s, u"01"_s}
                                       << u"保存失败\n类别编号“01”已经存在"_s + duplicate(u"01"_s);
    // The second new row is number 8, after six existing rows and the first new one. Its refusal
    // has no driver line, only the window's text.
    QTest::newRow("an empty row") << QStringList{u"93"_s, u""_s}
                                  << u"保存失败\n第8行“类别编号”没有输入数据"_s;
}

void TstListWindow::refusedSaveKeepsEveryRow() {
    QFETCH(QStringList, typed);
    QFETCH(QString, refusal);
    openCodes();
    for (const QString& text : typed) {
        f->click(u"cb_1"_s);
        typeText(text);
    }
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, refusal}));
    QCOMPARE(f->buttons(), kAdding);
    QCOMPARE(f->dw_1()->rowcount(), 6 + typed.size());
    // A new row left without text holds null and not an empty string; the other rows keep what was
    // typed.
    for (int i = 0; i < typed.size(); ++i)
        QCOMPARE(f->dw_1()->getitemstring(7 + i, u"类别编号"_s).isNull(), typed.at(i).isEmpty());
    // Still six: the first new row, valid in two of the cases, must not stay in the table when the
    // second is refused.
    QCOMPARE(codes(*f).size(), 6);
    // a second save asks again; corrected, it writes every row
    f->dw_1()->setitem(8, u"类别编号"_s, u"99"_s);
    f->messages().clear();
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    // Six codes and both new rows; the first is written now without being typed again.
    QCOMPARE(codes(*f).size(), 8);
}

void TstListWindow::refusedDeleteStaysPending() {
    openCodes();
    // another program takes the row away first
    QString error;
    std::unique_ptr<Transaction> other = test::connect(f->db().connectString(), &error);
    QVERIFY2(other, qPrintable(error));
    // Ends what the first connection may still have open, since a read left open in SQLite can
    // keep the other connection's commit from completing.
    f->db().sqlca().commit();
    QCOMPARE(other->execute(u"delete from 类别编号 where 类别编号 = '01'"_s, {}), 0);
    QCOMPARE(other->commit(), 0);
    f->dw_1()->setrow(1);
    // The grid still shows “01”, so the question is asked and the row leaves the grid; the delete
    // then finds no such row in the database and is reported as failed.
    f->click(u"cb_2"_s);
    QCOMPARE(f->messages().lastText(),
             u"删除失败\n第1行已被其他用户修改或删除，请重新检索后再保存"_s);
    // The row stays out of the grid even though the deletion failed.
    QCOMPARE(f->dw_1()->rowcount(), 5);
    QCOMPARE(f->buttons(), kBrowsing);
    // the deletion is still pending: closing asks
    f->messages().clear();
    // No to the question about discarding, so the window must stay open.
    f->messages().answer({2});
    f->click(u"cb_5"_s);
    QCOMPARE(f->messages().texts(), QStringList{kAskDiscard});
    QVERIFY(f->isOpen());
}

void TstListWindow::textIsStoredExactly_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes") << u"O'Brien \"A\""_s;
    QTest::newRow("semicolon, comment") << u"a; drop table 类别编号; --"_s;
    QTest::newRow("percent, underscore") << u"100%_x"_s;
    // Just within the limit of 50 bytes, at two bytes a character as in GBK;
    // overlongTextIsRefusedAndKept goes one character further.
    QTest::newRow("25 Chinese characters") << QString(25, u'资');
}

void TstListWindow::textIsStoredExactly() {
    QFETCH(QString, text);
    openCodes();
    f->click(u"cb_1"_s);
    typeText(text);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    QVERIFY(codes(*f).contains(text));
    // Closing and opening again makes the grid read the text back from the database, so the value
    // compared is not the one left over from typing.
    QVERIFY(f->sheet()->close());
    openCodes();
    QCOMPARE(f->dw_1()->getitemstring(7, u"类别编号"_s), text);
    QCOMPARE(f->dw_1()->store().displayText(7, 1), text);
}

void TstListWindow::overlongTextIsRefusedAndKept() {
    openCodes();
    f->click(u"cb_1"_s);
    // 26 characters of two bytes make 52, over the limit of 50.
    typeText(QString(26, u'资'));
    f->click(u"cb_4"_s);
    // Not even the save question appears: the text is refused while it is being accepted from the
    // editor.
    QCOMPARE(f->messages().texts(), QStringList{u"输入的内容超过50个字节"_s});
    // The text stays in the focused editor, uncut, so that the user can shorten it.
    QCOMPARE(focusedText(), QString(26, u'资'));
    QCOMPARE(codes(*f).size(), 6);
    QCOMPARE(f->buttons(), kAdding);
}

void TstListWindow::lockedSaveFailsAndKeepsRows_data() {
    // The lock kind travels as an int and is cast back in the test, so the enum needs no
    // registration as a meta type.
    QTest::addColumn<int>("lock");
    QTest::addColumn<QString>("refusal");
    // A writer keeps the rows from being written; a reader lets them be written
    // and keeps the commit from completing.
    QTest::newRow("another program writing") << int(test::LockHolder::Writing) << kBusy + u" (5)"_s;
    QTest::newRow("another program reading") << int(test::LockHolder::Reading) << kBusy;
}

void TstListWindow::lockedSaveFailsAndKeepsRows() {
    PELX_FILE_ONLY();
    QFETCH(int, lock);
    QFETCH(QString, refusal);
    openCodes();
    f->click(u"cb_1"_s);
    typeText(u"91"_s);
    f->click(u"cb_1"_s);
    typeText(u"92"_s);
    // Taken only once both rows are typed, so opening the window and adding rows meet no lock. It
    // works on the register's file, from outside the window's connection.
    test::LockHolder other(f->db().file(), test::LockHolder::Kind(lock));
    QVERIFY2(other.holding(), qPrintable(other.error()));
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, refusal}));
    QCOMPARE(f->buttons(), kAdding);
    QCOMPARE(f->dw_1()->rowcount(), 8);
    // Released before the table is read; the codes must be missing because the failed save was
    // rolled back, not because of the lock.
    other.release();
    QVERIFY(!codes(*f).contains(u"91"_s));
    f->messages().clear();
    // Nothing is typed again: both rows have to have stayed pending through the failure.
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    QVERIFY(codes(*f).contains(u"91"_s) && codes(*f).contains(u"92"_s));
}

void TstListWindow::unwritableSaveFailsWholeThenSavesWhole_data() {
    QTest::addColumn<bool>("immutable");
    // Two texts, one for each attempt, as the same obstacle can show at a different step the
    // second time.
    QTest::addColumn<QStringList>("driverTexts");  // of the first and the second attempt
    const QString full = u"[SQLite]database or disk is full (13)"_s;
    QTest::newRow("full disk") << false << QStringList{full, full};
    // The first attempt meets the error at its commit, the second at its first statement.
    QTest::newRow("immutable register")
        << true << QStringList{u"[SQLite]disk I/O error"_s, u"[SQLite]disk I/O error (10)"_s};
}

// SQLite rolls a save that meets a full disk or an I/O error back itself; the
// next one, once the register can be written, is one transaction again:
// written whole and reported so.
void TstListWindow::unwritableSaveFailsWholeThenSavesWhole() {
    PELX_FILE_ONLY();
    QFETCH(bool, immutable);
    QFETCH(QStringList, driverTexts);
    openCodes();
    Transaction& sqlca = *f->globals().sqlca;
    const auto limitPages = [&sqlca](std::optional<qint64> pages) {
        Row values;
        if (sqlca.selectInto(u"PRAGMA page_count"_s, {}, {ValueType::Long}, values) != 0)
            return false;
        const qint64 limit = pages.value_or(values.value(0).toLongLong());
        return sqlca.selectInto(u"PRAGMA max_page_count = %1"_s.arg(limit), {}, {ValueType::Long},
                                values) == 0 &&
               values.value(0).toLongLong() == limit;
    };
    for (int i = 0; i < 60; ++i) {
        f->click(u"cb_1"_s);
        // Two digits keep the codes apart, and 23 characters of two bytes bring each to 48 bytes,
        // below the limit of 50. The 60 rows together must need more room than the file has free,
        // or the full disk would not be met.
        typeText(u"%1"_s.arg(i, 2, 10, QChar(u'0')) + QString(23, u'资'));
    }
    // Stays empty in the full disk case, which limits the pages instead.
    std::optional<WriteBlock> block;
    if (immutable) {
        block.emplace(f->db().file());
        // The connection already has the file open, so a block that stops only later opens would
        // let the save through. Where the stronger one cannot be had, the case is skipped.
        if (!block->blocksOpenDescriptors())
            QSKIP("needs the immutable attribute (root or CAP_LINUX_IMMUTABLE, ext4/xfs/btrfs)");
    } else {
        QVERIFY(limitPages(std::nullopt));
    }
    const QString count = u"select count(*) from 类别编号"_s;
    // The second attempt starts from what the first one left: it must fail as a whole again and
    // not write rows outside a transaction.
    for (int attempt = 0; attempt < 2; ++attempt) {
        f->messages().clear();
        f->click(u"cb_4"_s);
        QCOMPARE(f->messages().texts(),
                 (QStringList{kAskSave, u"保存失败\n"_s + driverTexts.at(attempt)}));
    }
    // Each case lifts its own obstacle; the page limit has to go far above the present size so
    // that the rows fit.
    if (immutable)
        block->release();
    else
        QVERIFY(limitPages(100000));
    // Read from the file itself and not through the window's connection: nothing of either failed
    // attempt may be there.
    QCOMPARE(sqliteRows(f->db().file(), count), QStringList{u"6"_s});

    f->messages().clear();
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    // Six codes and the 60 new ones, so no row was lost and none written twice.
    QCOMPARE(sqliteRows(f->db().file(), count), QStringList{u"66"_s});
    QCOMPARE(f->buttons(), kBrowsing);
}

// SQLite opened the file for reading only; a save after it became writable
// writes without a restart.
void TstListWindow::registerReadOnlyAtStartIsSavedOnceWritable() {
    PELX_FILE_ONLY();
    Transaction& sqlca = *f->globals().sqlca;
    // Set before connecting again, because SQLite settles whether a file is open for reading only
    // when it opens it.
    WriteBlock block(f->db().file());
    if (!block.blocking()) QSKIP("the file could not be made read-only");
    // The fixture connected while the file was still writable; this connection has to be closed
    // and a new one made to get the read-only state.
    QCOMPARE(sqlca.disconnect(), 0);
    QCOMPARE(sqlca.connect(), 0);
    openCodes();
    f->click(u"cb_1"_s);
    typeText(u"91"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(
        f->messages().texts(),
        (QStringList{kAskSave, u"保存失败\n[SQLite]attempt to write a readonly database (8)"_s}));
    // The test does not connect again after this. The save has to get a writable connection by
    // itself and keep the pending row meanwhile.
    block.release();
    f->messages().clear();
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    QCOMPARE(sqliteRows(f->db().file(), u"select count(*) from 类别编号 where 类别编号 = '91'"_s),
             QStringList{u"1"_s});
}

void TstListWindow::clickHighlightsOneRow() {
    openCodes();
    DataViewControl* dw = f->dw_1();
    clickCell(dw, 2, 1);
    QVERIFY(dw->isselected(2));
    QCOMPARE(dw->getrow(), 2);
    clickCell(dw, 4, 1);
    // Clicking another row moves the highlight and does not add to it.
    QVERIFY(dw->isselected(4) && !dw->isselected(2));
    // A click on the header must leave the highlighted row alone.
    clickHeader(dw, 1);
    QVERIFY(dw->isselected(4));
    // delete removes the current row, which the keyboard may have moved away
    dw->setrow(5);
    f->click(u"cb_2"_s);
    // Row 4, the last one clicked, is still there, so it was row 5 that went.
    QCOMPARE(dw->getitemstring(4, u"类别编号"_s), u"04"_s);
    QCOMPARE(dw->rowcount(), 5);
}

void TstListWindow::closeAsksOnlyWithPendingChanges_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing done") << u"none"_s << false;
    QTest::newRow("modify, nothing typed") << u"modify"_s << false;
    QTest::newRow("saved") << u"saved"_s << false;
    QTest::newRow("row added") << u"add"_s << true;
    QTest::newRow("row typed, not accepted") << u"typed"_s << true;
    QTest::newRow("row changed") << u"change"_s << true;
    // The test gets to this state by deleting in the grid alone, without the database; what is
    // left is the same, a deletion not yet written.
    QTest::newRow("row deleted, delete failed") << u"deleted"_s << true;
}

// Brings the window into the state that `action` names, then closes it with cb_5. Where a question
// is expected it is first answered No, which must change nothing, and then Yes, which must close
// the window without writing.
void TstListWindow::closeAsksOnlyWithPendingChanges() {
    QFETCH(QString, action);
    QFETCH(bool, asks);
    openCodes();
    DataViewControl* dw = f->dw_1();
    if (action == u"modify"_s) f->click(u"cb_3"_s);
    if (action == u"add"_s) f->click(u"cb_1"_s);
    if (action == u"saved"_s) {
        f->click(u"cb_1"_s);
        typeText(u"91"_s);
        f->click(u"cb_4"_s);
    }
    if (action == u"typed"_s) {
        f->click(u"cb_3"_s);
        f->type(1, u"类别编号"_s, u"x"_s);
    }
    if (action == u"change"_s) {
        f->click(u"cb_3"_s);
        f->type(1, u"类别编号"_s, u"x"_s);
        // Return accepts the text into the row; the "typed" case stops one step earlier, with the
        // text still in the editor.
        pressKey(Qt::Key_Return);
    }
    // Takes the row out of the grid only and leaves the deletion pending.
    if (action == u"deleted"_s) dw->deleterow(2);
    // Row count and buttons are noted before the question, for comparison after the answer No.
    const int rows = dw->rowcount();
    const QString state = f->buttons();
    f->messages().clear();
    f->messages().answer({2});
    f->click(u"cb_5"_s);
    QCOMPARE(f->messages().texts(), asks ? QStringList{kAskDiscard} : QStringList());
    if (!asks) {
        // The window may go away only after further events are handled, so the check is repeated
        // for a while.
        QTRY_VERIFY(!f->isOpen());
        return;
    }
    QVERIFY(f->messages().shown().first().question);
    // No keeps the window, its state and every pending row
    QVERIFY(f->isOpen());
    QCOMPARE(f->buttons(), state);
    QCOMPARE(dw->rowcount(), rows);
    // Pending work can be changed rows or deleted ones, so the two counts are taken together.
    QCOMPARE(dw->store().modifiedCount() + dw->store().deletedCount() > 0, true);
    // Yes closes and saves nothing
    f->messages().clear();
    f->click(u"cb_5"_s);
    QCOMPARE(f->messages().texts(), QStringList{kAskDiscard});
    QTRY_VERIFY(!f->isOpen());
    // Compared again once the window is gone, because closing must not ask a second time on the
    // way.
    QCOMPARE(f->messages().texts(), QStringList{kAskDiscard});
    const QStringList stored = codes(*f);
    // All six codes, with “01” and “02” among them: neither the changed row 1 nor the deleted row
    // 2 has reached the table.
    QCOMPARE(stored.size(), 6);
    QVERIFY(stored.contains(u"01"_s) && stored.contains(u"02"_s));
}

void TstListWindow::closeBoxAsksToo() {
    openCodes();
    f->click(u"cb_1"_s);
    typeText(u"91"_s);
    f->messages().answer({2});
    // Closes the frame around the window and not through cb_5; close() returns false when the
    // question is answered No.
    QVERIFY(!f->sheet()->close());
    QCOMPARE(f->messages().texts(), QStringList{kAskDiscard});
    QVERIFY(f->isOpen());
    QCOMPARE(f->dw_1()->getitemstring(7, u"类别编号"_s), u"91"_s);
    f->messages().clear();
    QVERIFY(f->sheet()->close());
    QCOMPARE(f->messages().texts(), QStringList{kAskDiscard});
}

void TstListWindow::reachedByKeyboardAndAssistiveTechnology() {
    openCodes();
    QStringList buttons;
    // A std::function and not auto, because the lambda calls itself to go down the tree of
    // accessible objects.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (node->role() == QAccessible::Button) buttons << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(f->window()));
    // Both lists are sorted, so the order in which the tree gives the buttons does not matter.
    buttons.sort();
    QStringList expected = {u"增加"_s, u"删除"_s, u"修改"_s, u"确定"_s, u"关闭"_s};
    expected.sort();
    QCOMPARE(buttons, expected);
    QCOMPARE(QAccessible::queryAccessibleInterface(f->dw_1())->text(QAccessible::Name),
             u"类别编号"_s);
    // the table a screen reader enters carries the name too, not only its holder
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f->dw_1()->focusProxy());
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), u"类别编号"_s);
    // the grid has the keyboard at first; Tab goes on to the buttons and round to "增加"
    QTRY_VERIFY(f->dw_1()->isAncestorOf(focused()));
    f->button(u"cb_1"_s)->setFocus();
    pressKey(Qt::Key_Tab);
    // The grid comes right after cb_1 in the tab order. Either the control or a widget inside it
    // may hold the focus.
    QVERIFY(f->dw_1()->isAncestorOf(focused()) || focused() == f->dw_1());
    // in browsing no column takes input, so Tab and Shift+Tab leave the grid
    f->dw_1()->setfocus();
    pressKey(Qt::Key_Tab);
    // Together with the step back to cb_1 below, this gives the order cb_1, grid, cb_2.
    QCOMPARE(focused(), f->button(u"cb_2"_s));
    f->dw_1()->setfocus();
    pressKey(Qt::Key_Backtab);
    QCOMPARE(focused(), f->button(u"cb_1"_s));
    f->button(u"cb_1"_s)->setFocus();
    // Space presses the focused button, so a row can be added without the mouse.
    pressKey(Qt::Key_Space);
    QCOMPARE(f->buttons(), kAdding);
}

QTEST_MAIN(TstListWindow)
#include "tst_list_window.moc"
