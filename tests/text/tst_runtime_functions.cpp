/*
 * Checks small text and date helpers: reading a date or an integer, writing a value as text, and
 * stripping, searching, cutting and lower-casing strings. Nearly all tests are driven by data
 * rows, where unreadable input has a fixed answer instead of an error: an invalid date, 0 or an
 * empty text. Positions count characters from 1, so 0 is free to mean "not found", and pos() and
 * mid() can be combined on the same text.
 */
#include "text/runtime_functions.h"

#include <QDateTime>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstRuntimeFunctions : public QObject {
    Q_OBJECT

private slots:
    void todayIsTheCurrentDate();
    void stringToDate_data();
    void stringToDate();
    void valueToText_data();
    void valueToText();
    void defaultDateTextReadsBack();
    void toInteger_data();
    void toInteger();
    void strip_data();
    void strip();
    void pos_data();
    void pos();
    void mid_data();
    void mid();
    void lowerTurnsLatinLettersOnly();
};

void TstRuntimeFunctions::todayIsTheCurrentDate() {
    // The date is taken on both sides of the call, so the test also passes when midnight falls in
    // between.
    const QDate before = QDate::currentDate();
    const QDate day = pelx::today();
    QVERIFY(day == before || day == QDate::currentDate());
}

void TstRuntimeFunctions::stringToDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("dashes") << u"2024-03-15"_s << QDate(2024, 3, 15);
    QTest::newRow("slashes") << u"2024/03/15"_s << QDate(2024, 3, 15);
    QTest::newRow("leap day") << u"2024-02-29"_s << QDate(2024, 2, 29);
    // 2023 has no 29 February; the text is refused rather than moved to 1 March.
    QTest::newRow("no leap day") << u"2023-02-29"_s << QDate();
    QTest::newRow("month 13") << u"2024-13-01"_s << QDate();
    // Either separator is accepted, but both places must use the same one.
    QTest::newRow("mixed separators") << u"2024-03/15"_s << QDate();
    QTest::newRow("digits only") << u"20240315"_s << QDate();
    QTest::newRow("words") << u"昨天"_s << QDate();
    QTest::newRow("empty") << u""_s << QDate();
    QTest::newRow("null") << QString() << QDate();
}

void TstRuntimeFunctions::stringToDate() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(pelx::stringToDate(text), date);
}

void TstRuntimeFunctions::valueToText_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    const QDate day(2024, 3, 5);
    const QTime time(7, 8, 9);
    // An empty format selects the default form, which for a date is yyyy-mm-dd.
    QTest::newRow("date") << QVariant(day) << QString() << u"2024-03-05"_s;
    QTest::newRow("date, date format") << QVariant(day) << u"yyyy-mm-dd"_s << u"2024-03-05"_s;
    // The same mm stands for the month after yyyy and for the minutes after hh: 5 March at
    // 07:08:09 gives 20240305 and 070809.
    QTest::newRow("date and time")
        << QVariant(QDateTime(day, time)) << u"yyyymmdd hhmmss"_s << u"20240305 070809"_s;
    // A date without a time is written as midnight.
    QTest::newRow("date, date and time format")
        << QVariant(day) << u"yyyymmdd hhmmss"_s << u"20240305 000000"_s;
    QTest::newRow("time") << QVariant(time) << u"hhmmss"_s << u"070809"_s;
    // Hours run to 23: 19:00:05 gives 190005, with no morning or afternoon mark.
    QTest::newRow("afternoon") << QVariant(QTime(19, 0, 5)) << u"hhmmss"_s << u"190005"_s;
    QTest::newRow("zero") << QVariant(0) << QString() << u"0"_s;
    QTest::newRow("row number") << QVariant(12) << QString() << u"12"_s;
    QTest::newRow("negative long") << QVariant(-7) << QString() << u"-7"_s;
    QTest::newRow("amount zero") << QVariant(0.0) << QString() << u"0"_s;
    QTest::newRow("amount whole") << QVariant(1500.00) << QString() << u"1500"_s;
    // Zeros at the end of the fraction are dropped, and the decimal point goes with them when
    // nothing is left, as in 1500.00 above.
    QTest::newRow("amount one place") << QVariant(12.30) << QString() << u"12.3"_s;
    QTest::newRow("amount two places") << QVariant(0.05) << QString() << u"0.05"_s;
    QTest::newRow("amount negative") << QVariant(-0.50) << QString() << u"-0.5"_s;
    QTest::newRow("amount tens") << QVariant(10.0) << QString() << u"10"_s;
    QTest::newRow("double") << QVariant(2.5) << QString() << u"2.5"_s;
    QTest::newRow("double whole") << QVariant(300.0) << QString() << u"300"_s;
    QTest::newRow("double zero") << QVariant(0.0) << QString() << u"0"_s;
    QTest::newRow("text") << QVariant(u" 房屋 "_s) << QString() << u" 房屋 "_s;
    // A date format has no effect on a text value.
    QTest::newRow("text, date format") << QVariant(u"abc"_s) << u"yyyy-mm-dd"_s << u"abc"_s;
}

void TstRuntimeFunctions::valueToText() {
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(pelx::valueToText(value, format), text);
}

void TstRuntimeFunctions::defaultDateTextReadsBack() {
    const QDate day(2031, 12, 1);
    // The default date text has to stay a form that stringToDate() accepts; a changed default
    // would break this round trip.
    QCOMPARE(pelx::stringToDate(pelx::valueToText(day)), day);
    // NULL in any type gives a null text, which the required-column check counts as empty.
    for (const QVariant& null : {QVariant(), QVariant(QDate()), QVariant(QString()),
                                 QVariant(QDateTime()), QVariant(QTime())}) {
        // isNull() is stricter than isEmpty(): a text that is empty but not null would fail here,
        // with or without a format.
        QVERIFY(pelx::valueToText(null).isNull());
        QVERIFY(pelx::valueToText(null, u"yyyy-mm-dd"_s).isNull());
    }
}

void TstRuntimeFunctions::toInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("integer");
    QTest::newRow("column count") << u"4"_s << 4;
    // Blanks around the number are ignored and a sign is allowed.
    QTest::newRow("blanks and sign") << u"  -12 "_s << -12;
    QTest::newRow("plus") << u"+7"_s << 7;
    // The upper limit is that of a signed 16-bit integer; one more, in the next row, gives 0 and
    // does not wrap round to -32768.
    QTest::newRow("largest") << u"32767"_s << 32767;
    QTest::newRow("out of range") << u"32768"_s << 0;
    // Text that is not a number gives 0, so the result alone cannot tell it from a real "0".
    QTest::newRow("describe's unknown") << u"!"_s << 0;
    QTest::newRow("decimal") << u"1.5"_s << 0;
    // The whole text must be a number; the leading 12 is not taken on its own.
    QTest::newRow("trailing text") << u"12abc"_s << 0;
    QTest::newRow("tab is not a blank") << u"\t3"_s << 0;
    QTest::newRow("null") << QString() << 0;
}

void TstRuntimeFunctions::toInteger() {
    QFETCH(QString, text);
    QFETCH(int, integer);
    QCOMPARE(pelx::toInteger(text), integer);
}

void TstRuntimeFunctions::strip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("both ends") << u"  房屋 建筑  "_s << u"房屋 建筑"_s;
    // Nothing but blanks leaves an empty text.
    QTest::newRow("only blanks") << u"   "_s << u""_s;
    // Only the ordinary blank is stripped. Tabs, line ends and the ideographic space stay, unlike
    // with QString::trimmed(), which removes them all.
    QTest::newRow("tab kept") << u"\tab\t"_s << u"\tab\t"_s;
    QTest::newRow("newline kept") << u" ab\r\n"_s << u"ab\r\n"_s;
    QTest::newRow("ideographic space kept") << u"\u3000ab "_s << u"\u3000ab"_s;
    QTest::newRow("nothing to strip") << u"a b"_s << u"a b"_s;
}

void TstRuntimeFunctions::strip() {
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QCOMPARE(pelx::strip(text), stripped);
}

void TstRuntimeFunctions::pos_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("position");
    // The four letters of "char" take positions 1 to 4, so the bracket is at 5.
    QTest::newRow("char(50)") << u"char(50)"_s << u"("_s << 5;
    QTest::newRow("decimal(2)") << u"decimal(2)"_s << u"("_s << 8;
    QTest::newRow("absent") << u"long"_s << u"("_s << 0;
    QTest::newRow("first") << u"(x"_s << u"("_s << 1;
    QTest::newRow("first of two") << u"a(b(c"_s << u"("_s << 2;
    // Characters are counted, not bytes: 卡 is the fifth, after the four of 固定资产.
    QTest::newRow("chinese") << u"固定资产卡片"_s << u"卡片"_s << 5;
    QTest::newRow("case counts") << u"Yes"_s << u"y"_s << 0;
    QTest::newRow("empty text") << u""_s << u"("_s << 0;
    // An empty search text counts as not found, whereas QString::indexOf() would report a match at
    // the very start.
    QTest::newRow("empty search") << u"abc"_s << u""_s << 0;
}

void TstRuntimeFunctions::pos() {
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(int, position);
    QCOMPARE(pelx::pos(text, search), position);
}

void TstRuntimeFunctions::mid_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("part");
    // pos() finds the bracket of this text at 5, so a length of 5 - 1 = 4 cuts out the type word.
    QTest::newRow("type word") << u"char(50)"_s << 1 << 4 << u"char"_s;
    // A length of -1 takes everything from the start position to the end.
    QTest::newRow("rest") << u"char(50)"_s << 5 << -1 << u"(50)"_s;
    QTest::newRow("chinese") << u"固定资产卡片"_s << 3 << 2 << u"资产"_s;
    // A length reaching beyond the text is cut to what is there: from position 2 of "abc" only two
    // characters remain.
    QTest::newRow("past the end") << u"abc"_s << 2 << 10 << u"bc"_s;
    QTest::newRow("start after end") << u"abc"_s << 4 << 1 << u""_s;
    // Position 0 lies before the first character; it gives an empty text and is not moved up to 1.
    QTest::newRow("start zero") << u"abc"_s << 0 << 2 << u""_s;
    QTest::newRow("length zero") << u"abc"_s << 1 << 0 << u""_s;
}

void TstRuntimeFunctions::mid() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, part);
    QCOMPARE(pelx::mid(text, start, length), part);
}

void TstRuntimeFunctions::lowerTurnsLatinLettersOnly() {
    // Characters without case, such as the Chinese ones here, pass through unchanged.
    QCOMPARE(pelx::lower(u"Yes KEY 管理员 Char"_s), u"yes key 管理员 char"_s);
}

QTEST_GUILESS_MAIN(TstRuntimeFunctions)
#include "tst_runtime_functions.moc"
