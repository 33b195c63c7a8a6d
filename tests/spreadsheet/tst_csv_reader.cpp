/*
 * Tests the CSV reader one stage at a time: bytes to text, the choice of separator, text to
 * records, and finally a file on disk that goes through all of these. Each function ending in
 * _data fills a table, and Qt Test runs the slot of the same name once per row, which fetches the
 * columns by name. Sheets are flattened to strings by shown(), so a failure prints whole records
 * with their line numbers.
 */
#include "spreadsheet/csv_reader.h"
#include "support/test_environment.h"
#include "text/gbk.h"

#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// "line:field|field|..." per record, for comparing whole sheets at a glance.
QStringList shown(const pelx::Sheet& sheet) {
    QStringList records;
    for (const pelx::SheetRow& row : sheet.rows) {
        QStringList fields;
        for (const pelx::Cell& cell : row.cells) fields << cell.text;
        records << QString::number(row.line) + u':' + fields.join(u'|');
    }
    return records;
}

}  // namespace

class TstCsvReader : public QObject {
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void refusesBytesOfNoEncoding();
    void detectsSeparator_data();
    void detectsSeparator();
    void parses_data();
    void parses();
    void refusesUnendedQuote();
    void readsFile_data();
    void readsFile();
};

void TstCsvReader::decodes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString chinese = u"固定资产编号,名称\n资01,办公桌"_s;
    QTest::newRow("utf-8") << chinese.toUtf8() << chinese;
    // The expected text has no mark in it, so the decoder must drop these three bytes; left in,
    // they would become part of the first header's name.
    QTest::newRow("utf-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + chinese.toUtf8() << chinese;
    QTest::newRow("gbk") << *pelx::toGbk(chinese) << chinese;
    QTest::newRow("ascii") << QByteArray("a,b\n1,2") << u"a,b\n1,2"_s;
    // Two GBK characters whose bytes happen to be no UTF-8.
    QTest::newRow("gbk of traditional characters") << *pelx::toGbk(u"資產"_s) << u"資產"_s;
}

void TstCsvReader::decodes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const pelx::Expected<QString> decoded = pelx::decodeCsvText(bytes);
    QVERIFY2(decoded.ok(), qPrintable(decoded.error()));
    QCOMPARE(*decoded, text);
}

void TstCsvReader::refusesBytesOfNoEncoding() {
    // The byte FF can occur in neither UTF-8 nor GBK, so both attempts fail.
    QCOMPARE(pelx::decodeCsvText(QByteArray("a,\xFF\xFF\n")).error(),
             u"文件既不是UTF-8编码，也不是GBK编码"_s);
    // After the mark, UTF-8 is settled: the rest is valid GBK, yet there is no falling back to it,
    // and the message differs from the one above.
    QCOMPARE(pelx::decodeCsvText(QByteArray("\xEF\xBB\xBF") + *pelx::toGbk(u"资产"_s)).error(),
             u"文件以UTF-8标记开头，但含有不是UTF-8的字节"_s);
}

void TstCsvReader::detectsSeparator_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    // The second line holds four semicolons against two commas in the first, so the choice must
    // rest on the first line alone.
    QTest::newRow("comma") << u"a,b,c\n1;2;3;4;5"_s << u","_s;
    QTest::newRow("semicolon") << u"a;b;c\n1,2,3,4,5"_s << u";"_s;
    QTest::newRow("tab") << u"a\tb\tc,d\n"_s << u"\t"_s;
    // Two semicolons inside the quotes and two commas outside: counting the quoted ones would give
    // a tie.
    QTest::newRow("quoted separators do not count") << u"\"a;b;c\",d,e"_s << u","_s;
    QTest::newRow("semicolons with decimal commas quoted") << u"\"1,5\";\"2,5\";x"_s << u";"_s;
    // With no separator in the first line the answer is a comma.
    QTest::newRow("one column") << u"编号\n1"_s << u","_s;
}

void TstCsvReader::detectsSeparator() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QCOMPARE(QString(pelx::detectSeparator(text)), separator);
}

void TstCsvReader::parses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("plain") << u"a,b\n1,2\n"_s << u","_s << QStringList{u"1:a|b"_s, u"2:1|2"_s};
    QTest::newRow("crlf, no line break at the end")
        << u"a,b\r\n1,2"_s << u","_s << QStringList{u"1:a|b"_s, u"2:1|2"_s};
    QTest::newRow("doubled quotes")
        << u"\"he said \"\"hi\"\"\",x"_s << u","_s << QStringList{u"1:he said \"hi\"|x"_s};
    QTest::newRow("separator and line break in quotes")
        << u"\"a,b\",\"line 1\r\nline 2\"\nnext,row"_s << u","_s
        << QStringList{u"1:a,b|line 1\nline 2"_s, u"3:next|row"_s};
    QTest::newRow("empty fields kept, empty lines left out")
        << u"a,,c\n\n,,\n\r\n1,,\n"_s << u","_s << QStringList{u"1:a||c"_s, u"5:1||"_s};
    QTest::newRow("empty quoted field") << u"\"\",b"_s << u","_s << QStringList{u"1:|b"_s};
    QTest::newRow("semicolon") << u"名称;原值\n\"桌;椅\";1200,50"_s << u";"_s
                               << QStringList{u"1:名称|原值"_s, u"2:桌;椅|1200,50"_s};
    QTest::newRow("tab") << u"a\tb\n\"x\ty\"\tz"_s << u"\t"_s
                         << QStringList{u"1:a|b"_s, u"2:x\ty|z"_s};
    // A quote opens a quoted field only at the field's start. The stricter readCsv() in
    // tests/support refuses this same text.
    QTest::newRow("a quote inside a field is kept")
        << u"5\" disk,b"_s << u","_s << QStringList{u"1:5\" disk|b"_s};
}

void TstCsvReader::parses() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, records);
    const pelx::Expected<pelx::Sheet> sheet = pelx::parseCsv(text, separator.at(0));
    QVERIFY2(sheet.ok(), qPrintable(sheet.error()));
    QCOMPARE(shown(*sheet), records);
}

void TstCsvReader::refusesUnendedQuote() {
    const pelx::Expected<pelx::Sheet> sheet = pelx::parseCsv(u"a,b\n1,\"open\n2,3\n"_s, u',');
    QCOMPARE(sheet.error(), u"第2行开始的带引号的内容没有结束"_s);
}

void TstCsvReader::readsFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QString text =
        u"固定资产编号;固定资产名称;原值\r\nZC-001;\"办公桌;实木\";1200.50\r\nZC-002;\"文件柜\r\n(铁)\";800\r\n"_s;
    // Both rows must give the same records, so the expected sheet stands in readsFile() and not in
    // a column.
    QTest::newRow("gbk, semicolons") << *pelx::toGbk(text);
    QTest::newRow("utf-8 with mark, semicolons") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

void TstCsvReader::readsFile() {
    QFETCH(QByteArray, bytes);
    pelx::test::TestEnvironment environment;
    QFile file(environment.filePath(u"资产.csv"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the buffered bytes, so the reader finds the whole file.
    file.close();
    const pelx::Expected<pelx::Sheet> sheet = pelx::readCsvFile(file.fileName());
    QVERIFY2(sheet.ok(), qPrintable(sheet.error()));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE(shown(*sheet),
             (QStringList{u"1:固定资产编号|固定资产名称|原值"_s, u"2:ZC-001|办公桌;实木|1200.50"_s,
                          u"3:ZC-002|文件柜\n(铁)|800"_s}));
}

QTEST_GUILESS_MAIN(TstCsvReader)
#include "tst_csv_reader.moc"
