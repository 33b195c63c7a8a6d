/*
 * Tests the workbook reader against files made on the spot. A JSON description is built with the
 * small helpers, makeWorkbook() turns it into a file in the test environment, and XlsxWorkbook
 * opens that file and reads its sheets by index. Cell kinds, sheet order, a long sheet and a file
 * that is no workbook are covered. The conversion of day numbers to dates is tested on its own,
 * without a file.
 */
#include "spreadsheet/xlsx_workbook.h"
#include "support/test_environment.h"
#include "support/workbook_maker.h"

#include <QFile>
#include <QJsonArray>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// "line:kind text|..." per row; kinds E, T, N, B, D.
QStringList shown(const pelx::Sheet& sheet) {
    // Indexed by the numeric value of the cell's kind, so the letters must stay in the order of
    // that enumeration.
    static const QString kinds = u"ETNBD"_s;
    QStringList rows;
    for (const pelx::SheetRow& row : sheet.rows) {
        QStringList cells;
        for (const pelx::Cell& cell : row.cells) cells << kinds.at(int(cell.kind)) + cell.text;
        rows << QString::number(row.line) + u':' + cells.join(u'|');
    }
    return rows;
}

QJsonObject oneSheet(const QJsonArray& rows) {
    return QJsonObject{
        {u"sheets"_s, QJsonArray{QJsonObject{{u"name"_s, u"资产"_s}, {u"rows"_s, rows}}}}};
}

// Lets a test list its rows in braces; each row is appended as one nested array.
QJsonObject oneSheet(std::initializer_list<QJsonArray> list) {
    QJsonArray rows;
    for (const QJsonArray& row : list) rows.append(row);
    return oneSheet(rows);
}

QJsonObject styled(double n, const QString& format) {
    return QJsonObject{{u"n"_s, n}, {u"format"_s, format}};
}

// Pads to six digits, so 7 gives ZC000007; the writing and the checking loop of readsLongSheet()
// both use it.
QString number(int i) {
    return u"ZC"_s + QString::number(i).rightJustified(6, u'0');
}

QJsonObject builtIn(double n, int id) {
    return QJsonObject{{u"n"_s, n}, {u"builtin"_s, id}};
}

}  // namespace

class TstXlsxReader : public QObject {
    Q_OBJECT

private slots:
    void readsCells_data();
    void readsCells();
    void readsChosenSheet();
    void readsLongSheet();
    void refusesOtherFiles_data();
    void refusesOtherFiles();
    void dayNumbers_data();
    void dayNumbers();
};

void TstXlsxReader::readsCells_data() {
    QTest::addColumn<QJsonObject>("description");
    QTest::addColumn<QStringList>("rows");
    // The empty second row yields no SheetRow, but the rows after it keep their own line numbers,
    // 3 and 4.
    QTest::newRow("shared strings, numbers, booleans, a row left empty")
        << oneSheet({QJsonArray{u"编号"_s, u"原值"_s, u"在用"_s}, QJsonArray{},
                     QJsonArray{u"ZC-1"_s, 1234.56, true}, QJsonArray{u"ZC-2"_s, 7, false}})
        << QStringList{u"1:T编号|T原值|T在用"_s, u"3:TZC-1|N1234.56|BTRUE"_s,
                       u"4:TZC-2|N7|BFALSE"_s};
    // The null value leaves the cell out of the file. It must come back as an empty cell (E), or
    // the third column would slide into the second. The spaces around the text and the characters
    // special to XML must survive too.
    QJsonObject inlined = oneSheet({QJsonArray{u"名称"_s, QJsonValue(), u"型号"_s},
                                    QJsonArray{u" 办公桌 "_s, 3, u"A&B <1>"_s}});
    inlined[u"inline"_s] = true;
    QTest::newRow("inline strings, a cell left out")
        << inlined << QStringList{u"1:T名称|E|T型号"_s, u"2:T 办公桌 |N3|TA&B <1>"_s};
    // The format decides the kind: 45292 is 2024-01-01 under a date format but stays a number
    // under 0.00. The time in 45322.75 is dropped, percentages are scaled (0.125 gives 12.5%), and
    // the quoted d in the last format is literal text, not a day code.
    QTest::newRow("dates by built-in and own formats, percentages")
        << oneSheet({QJsonArray{builtIn(45292, 14), styled(45322.75, u"yyyy\"年\"m\"月\"d\"日\""_s),
                                styled(36526, u"[$-804]yyyy/mm/dd;@"_s), builtIn(0.05, 9),
                                styled(0.125, u"0.0%"_s), styled(45292, u"0.00"_s),
                                styled(12, u"\"d\"0"_s)}})
        << QStringList{u"1:D2024-01-01|D2024-01-31|D2000-01-01|N5%|N12.5%|N45292|N12"_s};
    // Day 0 is valid here, and the same date has a number 1462 lower than in the 1900 system:
    // 43830 instead of 45292.
    QJsonObject date1904 = oneSheet({QJsonArray{builtIn(0, 14), builtIn(43830, 14)}});
    date1904[u"date1904"_s] = true;
    QTest::newRow("1904 day numbers") << date1904 << QStringList{u"1:D1904-01-01|D2024-01-01"_s};
    // Runs are joined into one text, the phonetic guide is left out of it, and a formula cell
    // yields its cached result, not the formula.
    QTest::newRow("runs, a phonetic guide, a formula's cached text")
        << oneSheet({QJsonArray{
               QJsonObject{{u"runs"_s, QJsonArray{u"办公"_s, u"桌"_s}}, {u"phonetic"_s, u"ban"_s}},
               QJsonObject{{u"formula"_s, u"A1&\"x\""_s}, {u"cached"_s, u"办公桌x"_s}}}})
        << QStringList{u"1:T办公桌|T办公桌x"_s};
}

void TstXlsxReader::readsCells() {
    QFETCH(QJsonObject, description);
    QFETCH(QStringList, rows);
    pelx::test::TestEnvironment environment;
    const QString path = environment.filePath(u"资产.xlsx"_s);
    QVERIFY(pelx::test::makeWorkbook(description, path));
    pelx::Expected<pelx::XlsxWorkbook> workbook = pelx::XlsxWorkbook::open(path);
    QVERIFY2(workbook.ok(), qPrintable(workbook.error()));
    // The name comes from oneSheet(), which every description in the table is built with.
    QCOMPARE(workbook->sheetNames(), QStringList{u"资产"_s});
    const pelx::Expected<pelx::Sheet> sheet = workbook->readSheet(0);
    QVERIFY2(sheet.ok(), qPrintable(sheet.error()));
    QCOMPARE(shown(*sheet), rows);
}

// The sheets in the workbook's order, not their parts'; targets from the root.
void TstXlsxReader::readsChosenSheet() {
    pelx::test::TestEnvironment environment;
    const QString path = environment.filePath(u"两张表.xlsx"_s);
    // The order entry puts the second sheet described first in the workbook, so index 0 must lead
    // to 卡片 although it was listed last.
    const QJsonObject description{
        {u"sheets"_s,
         QJsonArray{
             QJsonObject{{u"name"_s, u"说明"_s}, {u"rows"_s, QJsonArray{QJsonArray{u"x"_s}}}},
             QJsonObject{{u"name"_s, u"卡片"_s},
                         {u"rows"_s, QJsonArray{QJsonArray{u"编号"_s}, QJsonArray{u"A1"_s}}}}}},
        {u"order"_s, QJsonArray{1, 0}},
        {u"absolute"_s, true}};
    QVERIFY(pelx::test::makeWorkbook(description, path));
    pelx::Expected<pelx::XlsxWorkbook> workbook = pelx::XlsxWorkbook::open(path);
    QVERIFY2(workbook.ok(), qPrintable(workbook.error()));
    QCOMPARE(workbook->sheetNames(), (QStringList{u"卡片"_s, u"说明"_s}));
    QCOMPARE(shown(*workbook->readSheet(0)), (QStringList{u"1:T编号"_s, u"2:TA1"_s}));
    QCOMPARE(shown(*workbook->readSheet(1)), QStringList{u"1:Tx"_s});
    // With two sheets, index 2 is the first one out of range; it must give an error and not a
    // sheet.
    QCOMPARE(workbook->readSheet(2).error(), u"工作簿中没有这张工作表"_s);
}

// A sheet many times the size of one piece read from the zip file.
void TstXlsxReader::readsLongSheet() {
    pelx::test::TestEnvironment environment;
    const QString path = environment.filePath(u"长表.xlsx"_s);
    QJsonArray rows{QJsonArray{u"编号"_s, u"名称"_s, u"原值"_s}};
    // A quarter is exact in binary, so the cell's text can be compared literally: row 7 must read
    // 7.25.
    for (int i = 1; i <= 20000; ++i) rows << QJsonArray{number(i), u"资产%1"_s.arg(i), i + 0.25};
    QVERIFY(pelx::test::makeWorkbook(oneSheet(rows), path));
    // Guards the test itself: if the file came out at 256 KiB or less, it might no longer need
    // many pieces to read.
    QVERIFY(QFileInfo(path).size() > 4 * 64 * 1024);
    pelx::Expected<pelx::XlsxWorkbook> workbook = pelx::XlsxWorkbook::open(path);
    QVERIFY2(workbook.ok(), qPrintable(workbook.error()));
    const pelx::Expected<pelx::Sheet> sheet = workbook->readSheet(0);
    QVERIFY2(sheet.ok(), qPrintable(sheet.error()));
    QCOMPARE(sheet->rows.size(), 20001);
    for (int i = 1; i <= 20000; ++i) {
        const pelx::SheetRow& row = sheet->rows.at(i);
        QCOMPARE(row.line, i + 1);
        QCOMPARE(row.cells.at(0).text, number(i));
        QCOMPARE(row.cells.at(1).text, u"资产%1"_s.arg(i));
        QCOMPARE(row.cells.at(2).text, u"%1.25"_s.arg(i));
    }
}

void TstXlsxReader::refusesOtherFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // The %1 is filled in by the test, because the path is known only once its environment exists.
    QTest::newRow("no zip file") << QByteArray("编号,名称\n")
                                 << u"不能打开文件%1：Not a zip archive"_s;
}

void TstXlsxReader::refusesOtherFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    pelx::test::TestEnvironment environment;
    const QString path = environment.filePath(u"资产.xlsx"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(pelx::XlsxWorkbook::open(path).error(), reason.arg(path));
}

// In the 1900 system number 60 stands for 29 February 1900, a day that did not exist. Numbers
// below it therefore count from a different origin than those above: 59 is 28 February and 61 is 1
// March. An invalid QDate is expected wherever a number has no date.
void TstXlsxReader::dayNumbers_data() {
    QTest::addColumn<double>("serial");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QDate>("date");
    QTest::newRow("1900-01-01") << 1.0 << false << QDate(1900, 1, 1);
    QTest::newRow("1900-02-28") << 59.0 << false << QDate(1900, 2, 28);
    QTest::newRow("the day that never was") << 60.0 << false << QDate();
    QTest::newRow("1900-03-01") << 61.0 << false << QDate(1900, 3, 1);
    // The fraction is cut off, not rounded: even .99 stays on the same day.
    QTest::newRow("with a time") << 45292.99 << false << QDate(2024, 1, 1);
    QTest::newRow("day 0") << 0.0 << false << QDate();
    QTest::newRow("negative") << -1.0 << false << QDate();
    // Zero is a real date in this system, while the row for day 0 above expects none.
    QTest::newRow("1904 day 0") << 0.0 << true << QDate(1904, 1, 1);
    QTest::newRow("after 9999") << 3e6 << false << QDate();
}

void TstXlsxReader::dayNumbers() {
    QFETCH(double, serial);
    QFETCH(bool, date1904);
    QFETCH(QDate, date);
    QCOMPARE(pelx::serialDate(serial, date1904), date);
}

QTEST_GUILESS_MAIN(TstXlsxReader)
#include "tst_xlsx_reader.moc"
