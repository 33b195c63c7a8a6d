// Typed values of a data store without a database: what typed text is refused
// and with which reason, what is stored, how each display format shows a value,
// initial values of a new row and the row statuses that editing gives.
#include "dataview/core/data_store.h"
#include "store_test_views.h"
#include "text/password_hash.h"
#include "text/runtime_functions.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace pelx;

namespace {

// Column order matters twice: the settings below reach columns by zero-based index, and the store
// numbers the same columns from 1, so a column inserted in the middle shifts every setting after
// it. Most columns carry one rule each, and the data tables pick them by name.
ViewDef valuesView() {
    ViewDef v;
    v.name = u"dw_values"_s;
    v.retrieves = false;
    v.columns << typedColumn(u"名称"_s, ValueType::Char, 0, 10)
              << typedColumn(u"代码"_s, ValueType::Char, 0, 10)
              << typedColumn(u"年限"_s, ValueType::Long, 0, 10)
              << typedColumn(u"原值"_s, ValueType::Decimal, 0, 10)
              << typedColumn(u"日期"_s, ValueType::Date, 0, 10)
              << typedColumn(u"密码"_s, ValueType::Char, 0, 10)
              << typedColumn(u"权限"_s, ValueType::Char, 0, 10)
              << typedColumn(u"折旧率"_s, ValueType::Decimal, 0, 10)
              << typedColumn(u"金额"_s, ValueType::Decimal, 0, 10)
              << typedColumn(u"月数"_s, ValueType::Long, 0, 10)
              << typedColumn(u"开始"_s, ValueType::Date, 0, 10)
              << typedColumn(u"哈希"_s, ValueType::Char, 0, 10);
    v.columns[0].limit = 0;  // its width in bytes is what refuses a long text
    // Counts characters, not bytes: ten Chinese characters pass although they take 20 bytes in
    // GBK, while eleven ASCII letters are refused.
    v.columns[1].limit = 10;
    v.columns[4].label = u"购置日期:"_s;  // a card's label: a refusal names the field without it
    v.columns[5].edit = EditStyle::Password;
    v.columns[6].edit = EditStyle::DropDownList;
    // Each pair is shown text, then stored value: a stored 1 shows as 甲类. In the first pair both
    // are the same.
    v.columns[6].values = {{u"管理员"_s, u"管理员"_s}, {u"甲类"_s, u"1"_s}};
    v.columns[6].initial = u"管理员"_s;
    // Scales by a hundred for display only: 0.05, held as 5 cents, shows as 5%.
    v.columns[7].format = u"0%"_s;
    v.columns[8].format = u"0.00"_s;
    // Same format as the column before but on a whole number type, so a stored 5 has to show as
    // 5.00.
    v.columns[9].format = u"0.00"_s;
    v.columns[10].format = u"[shortdate]"_s;
    // A keyword worked out when the row is inserted: the new row holds a date, not this word.
    v.columns[10].initial = u"today"_s;
    v.columns[11].edit = EditStyle::Password;
    v.columns[11].storedAsHash = true;
    return v;
}

// Takes hundredths, the unit Decimal holds: 12.30 is dec(1230), and dec(5) is 0.05, not 5.
QVariant dec(qint64 cents) {
    return QVariant::fromValue(Decimal{cents});
}

}  // namespace

// Qt Test runs a slot once per row of the _data slot sharing its name. Each test builds its own
// store, so no test depends on rows or statuses left by another.
class TstStoreValues : public QObject {
    Q_OBJECT
private slots:
    void typedText_data();
    void typedText();
    void refusedTextKeepsTheValue();
    void valueFromCode_data();
    void valueFromCode();
    void displayText_data();
    void displayText();
    void newRowHoldsInitialValues();
    void editingNewRowStatus();
    void deletingNewRowLeavesNoTrace();
    void typedPasswordIsKeptAsItsHash();
    void passwordThatCannotBeHashedIsRefused();
    void itemReaders();
};

// The stored column counts only where the refusal is empty; in refused rows it is a filler. An
// accepted row with an empty QVariant therefore states that the text becomes null.
void TstStoreValues::typedText_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");  // empty: accepted
    QTest::addColumn<QVariant>("stored");

    // Number and date refusals start with the field's name and a full-width colon, so the rows put
    // that prefix before these shared texts. Refusals about length or characters come without a
    // name.
    const QString notANumber = u"请输入有效的数字"_s;
    const QString range = u"数值超出范围"_s;
    const QString badDate = u"请输入有效的日期(yyyy-mm-dd)"_s;
    // U+4E2D takes two bytes in GBK, so 25 of them fill the 50 byte width exactly; one more
    // character makes 52.
    const QString chinese25 = QString(25, QChar(0x4E2D));

    QTest::newRow("long") << u"年限"_s << u"12"_s << QString() << QVariant(12);
    // Blanks around a number are dropped, unlike those around character text, which are stored as
    // typed.
    QTest::newRow("long blanks") << u"年限"_s << u" 12 "_s << QString() << QVariant(12);
    QTest::newRow("long plus") << u"年限"_s << u"+7"_s << QString() << QVariant(7);
    QTest::newRow("long negative") << u"年限"_s << u"-3"_s << QString() << QVariant(-3);
    QTest::newRow("long max") << u"年限"_s << u"2147483647"_s << QString() << QVariant(2147483647);
    // The literal needs the 64 bit suffix because 2147483648 does not fit an int before the minus
    // is applied; the cast then gives the variant the int type a long column holds.
    QTest::newRow("long min") << u"年限"_s << u"-2147483648"_s << QString()
                              << QVariant(int(-2147483648LL));
    QTest::newRow("long over") << u"年限"_s << u"2147483648"_s << u"年限："_s + range << QVariant();
    QTest::newRow("long under") << u"年限"_s << u"-2147483649"_s << u"年限："_s + range
                                << QVariant();
    // Too long even for 64 bits, yet still made of digits only: the reason must be the range, not
    // that the text is no number.
    QTest::newRow("long huge") << u"年限"_s << u"123456789012345678901"_s << u"年限："_s + range
                               << QVariant();
    QTest::newRow("long letters") << u"年限"_s << u"12a"_s << u"年限："_s + notANumber
                                  << QVariant();
    QTest::newRow("long word") << u"年限"_s << u"十年"_s << u"年限："_s + notANumber << QVariant();
    QTest::newRow("long exponent")
        << u"年限"_s << u"1e3"_s << u"年限："_s + notANumber << QVariant();
    // A valid number with a fraction gets a reason of its own, asking for a whole number, and is
    // not rounded.
    QTest::newRow("long fraction") << u"年限"_s << u"12.5"_s << u"年限：请输入整数"_s << QVariant();
    QTest::newRow("long sign only")
        << u"年限"_s << u"-"_s << u"年限："_s + notANumber << QVariant();
    // Cleared text becomes null, not 0; for a number, text of blanks alone counts as cleared too.
    QTest::newRow("long empty") << u"年限"_s << QString() << QString() << QVariant();
    QTest::newRow("long blank") << u"年限"_s << u"   "_s << QString() << QVariant();

    QTest::newRow("decimal") << u"原值"_s << u"12.3"_s << QString() << dec(1230);
    QTest::newRow("decimal two places") << u"原值"_s << u"0.05"_s << QString() << dec(5);
    QTest::newRow("decimal negative") << u"原值"_s << u"-3.5"_s << QString() << dec(-350);
    QTest::newRow("decimal leading point") << u"原值"_s << u".5"_s << QString() << dec(50);
    QTest::newRow("decimal trailing point") << u"原值"_s << u"12."_s << QString() << dec(1200);
    QTest::newRow("decimal whole") << u"原值"_s << u"1000"_s << QString() << dec(100000);
    // A third decimal is harmless while it is zero: 1.230 is exactly 123 cents. In 1.234 it would
    // lose value, so that text is refused instead of rounded.
    QTest::newRow("decimal zeros past two") << u"原值"_s << u"1.230"_s << QString() << dec(123);
    QTest::newRow("decimal three places")
        << u"原值"_s << u"1.234"_s << u"原值：小数位数不能超过两位"_s << QVariant();
    // Sixteen digits before the point and two after it make the largest amount, 999999999999999999
    // cents.
    QTest::newRow("decimal 16 digits")
        << u"原值"_s << u"9999999999999999.99"_s << QString() << dec(999999999999999999LL);
    // Seventeen characters, but the leading zeros do not count towards the sixteen digits; the
    // value is 1, or 100 cents.
    QTest::newRow("decimal leading zeros")
        << u"原值"_s << u"00000000000000001"_s << QString() << dec(100);
    // The digit limit refuses this, not overflow: as cents it is 10 to the power 18, which a
    // qint64 can still hold.
    QTest::newRow("decimal 17 digits")
        << u"原值"_s << u"10000000000000000"_s << u"原值："_s + range << QVariant();
    QTest::newRow("decimal grouping")
        << u"原值"_s << u"1,000"_s << u"原值："_s + notANumber << QVariant();
    QTest::newRow("decimal two points")
        << u"原值"_s << u"1.2.3"_s << u"原值："_s + notANumber << QVariant();
    QTest::newRow("decimal letters")
        << u"原值"_s << u"abc"_s << u"原值："_s + notANumber << QVariant();
    QTest::newRow("decimal point only")
        << u"原值"_s << u"."_s << u"原值："_s + notANumber << QVariant();
    QTest::newRow("decimal empty") << u"原值"_s << QString() << QString() << QVariant();

    QTest::newRow("date dashes") << u"日期"_s << u"2025-03-01"_s << QString()
                                 << QVariant(QDate(2025, 3, 1));
    // Slashes and a month or day of one digit are taken as well and give the same QDate as the
    // dashed form; digits without separators are not.
    QTest::newRow("date slashes") << u"日期"_s << u"2025/3/1"_s << QString()
                                  << QVariant(QDate(2025, 3, 1));
    QTest::newRow("date leap day")
        << u"日期"_s << u"2024-02-29"_s << QString() << QVariant(QDate(2024, 2, 29));
    QTest::newRow("date no such day")
        << u"日期"_s << u"2025-02-30"_s << u"购置日期："_s + badDate << QVariant();
    QTest::newRow("date not leap")
        << u"日期"_s << u"2023-02-29"_s << u"购置日期："_s + badDate << QVariant();
    QTest::newRow("date month 13")
        << u"日期"_s << u"2025-13-01"_s << u"购置日期："_s + badDate << QVariant();
    QTest::newRow("date digits only")
        << u"日期"_s << u"20250301"_s << u"购置日期："_s + badDate << QVariant();
    QTest::newRow("date words") << u"日期"_s << u"明天"_s << u"购置日期："_s + badDate
                                << QVariant();
    QTest::newRow("date empty") << u"日期"_s << QString() << QString() << QVariant();

    QTest::newRow("char") << u"名称"_s << u"办公桌"_s << QString() << QVariant(u"办公桌"_s);
    QTest::newRow("char blanks kept") << u"名称"_s << u" a "_s << QString() << QVariant(u" a "_s);
    QTest::newRow("char 25 chinese") << u"名称"_s << chinese25 << QString() << QVariant(chinese25);
    QTest::newRow("char 26 chinese")
        << u"名称"_s << chinese25 + QChar(0x6587) << u"输入的内容超过50个字节"_s << QVariant();
    QTest::newRow("char 50 ascii")
        << u"名称"_s << QString(50, u'x') << QString() << QVariant(QString(50, u'x'));
    QTest::newRow("char 51 ascii")
        << u"名称"_s << QString(51, u'x') << u"输入的内容超过50个字节"_s << QVariant();
    // The emoji has no GBK code. The whole text is refused; the storable letter before it is not
    // kept alone.
    QTest::newRow("char not gbk") << u"名称"_s << u"a\U0001F600"_s
                                  << u"输入的内容含有不能保存的字符"_s << QVariant();
    // Eleven bytes are far below the width of 50, so only the column's own limit can refuse this,
    // and its message speaks of characters.
    QTest::newRow("char edit limit")
        << u"代码"_s << QString(11, u'x') << u"输入的内容超过10个字符"_s << QVariant();
    QTest::newRow("char at edit limit") << u"代码"_s << QString(10, QChar(0x4E2D)) << QString()
                                        << QVariant(QString(10, QChar(0x4E2D)));
    // Empty text is stored as null, not as an empty string.
    QTest::newRow("char empty is null") << u"名称"_s << QString() << QString() << QVariant();
    // a hashed password is measured as typed, as the login measures it
    QTest::newRow("password 26 chinese")
        << u"哈希"_s << chinese25 + QChar(0x6587) << u"输入的内容超过50个字节"_s << QVariant();
    QTest::newRow("password not gbk")
        << u"哈希"_s << u"a\U0001F600"_s << u"输入的内容含有不能保存的字符"_s << QVariant();
    // Clearing must give null; a hash of the empty text would look like a password that had been
    // set.
    QTest::newRow("password cleared is null") << u"哈希"_s << QString() << QString() << QVariant();
}

void TstStoreValues::typedText() {
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QFETCH(QVariant, stored);
    DataStore store(valuesView());
    // Row 0 asks for a new row at the end. In an empty store that is row 1, the number the result
    // carries.
    const int row = *store.insertRow(0);
    const int col = store.columnNumber(column);
    // A name the view lacks must stop the test here, before the setter is called with a useless
    // number.
    QVERIFY(col > 0);
    // The error is empty on success, so one comparison checks both acceptance and the exact
    // reason.
    QCOMPARE(store.setItemText(row, col, text).error(), refusal);
    if (refusal.isEmpty()) QCOMPARE(store.item(row, col), stored);
}

void TstStoreValues::refusedTextKeepsTheValue() {
    DataStore store(valuesView());
    const int row = *store.insertRow(0);
    const int col = store.columnNumber(u"原值"_s);
    QVERIFY(store.setItemText(row, col, u"5"_s));
    // Attached after the first value is stored, so it counts only signals from the two refused
    // texts.
    QSignalSpy set(&store, &DataStore::itemSet);
    QVERIFY(!store.setItemText(row, col, u"5.555"_s));
    QVERIFY(!store.setItemText(row, col, u"x"_s));
    QCOMPARE(store.item(row, col), dec(500));
    QCOMPARE(set.count(), 0);
}

// Values handed over by code are judged by type, not parsed: text that setItemText would read as a
// number or date is refused here, while whole numbers are converted if they fit.
void TstStoreValues::valueFromCode_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("long int") << u"年限"_s << QVariant(5) << true << QVariant(5);
    QTest::newRow("long from 64 bits")
        << u"年限"_s << QVariant(qlonglong(5)) << true << QVariant(5);
    // 1 shifted by 40 is 1099511627776, beyond 32 bits; it must be refused, not cut to its low
    // bits, which are all 0.
    QTest::newRow("long too big") << u"年限"_s << QVariant(qlonglong(1) << 40) << false
                                  << QVariant();
    QTest::newRow("long text") << u"年限"_s << QVariant(u"5"_s) << false << QVariant();
    QTest::newRow("decimal") << u"原值"_s << dec(1999) << true << dec(1999);
    // A whole number means units, not cents: 3 becomes 300 cents.
    QTest::newRow("decimal from int") << u"原值"_s << QVariant(3) << true << dec(300);
    // A double is refused even when it looks harmless: 0.1 has no exact binary form, while the
    // column holds exact cents.
    QTest::newRow("decimal double") << u"原值"_s << QVariant(0.1) << false << QVariant();
    QTest::newRow("date") << u"日期"_s << QVariant(QDate(2025, 1, 2)) << true
                          << QVariant(QDate(2025, 1, 2));
    QTest::newRow("date text") << u"日期"_s << QVariant(u"2025-01-02"_s) << false << QVariant();
    QTest::newRow("char") << u"名称"_s << QVariant(u"桌"_s) << true << QVariant(u"桌"_s);
    // Too wide for the column: the database refuses it at update(), not here.
    QTest::newRow("char too wide") << u"名称"_s << QVariant(QString(26, QChar(0x4E2D))) << true
                                   << QVariant(QString(26, QChar(0x4E2D)));
    QTest::newRow("char number") << u"名称"_s << QVariant(5) << false << QVariant();
    QTest::newRow("null") << u"原值"_s << QVariant() << true << QVariant();
}

void TstStoreValues::valueFromCode() {
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QVariant, stored);
    DataStore store(valuesView());
    const int row = *store.insertRow(0);
    const int col = store.columnNumber(column);
    QCOMPARE(store.setItem(row, col, value).ok(), accepted);
    if (accepted) QCOMPARE(store.item(row, col), stored);
}

void TstStoreValues::displayText_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("char") << u"名称"_s << QVariant(u"办公桌"_s) << u"办公桌"_s;
    QTest::newRow("char null") << u"名称"_s << QVariant() << QString();
    QTest::newRow("long") << u"年限"_s << QVariant(-12) << u"-12"_s;
    QTest::newRow("decimal two places") << u"原值"_s << dec(1230) << u"12.30"_s;
    QTest::newRow("decimal whole") << u"原值"_s << dec(500) << u"5.00"_s;
    // The sign has to survive a whole part of zero: -5 / 100 is 0 in integer division, which alone
    // would show 0.05.
    QTest::newRow("decimal cents") << u"原值"_s << dec(-5) << u"-0.05"_s;
    QTest::newRow("decimal null") << u"原值"_s << QVariant() << QString();
    QTest::newRow("date") << u"日期"_s << QVariant(QDate(2025, 3, 1)) << u"2025-03-01"_s;
    QTest::newRow("shortdate") << u"开始"_s << QVariant(QDate(1999, 12, 31)) << u"1999-12-31"_s;
    QTest::newRow("percent") << u"折旧率"_s << dec(5) << u"5%"_s;
    QTest::newRow("percent whole") << u"折旧率"_s << dec(100) << u"100%"_s;
    QTest::newRow("percent zero") << u"折旧率"_s << dec(0) << u"0%"_s;
    QTest::newRow("0.00 decimal") << u"金额"_s << dec(123450) << u"1234.50"_s;
    QTest::newRow("0.00 long") << u"月数"_s << QVariant(5) << u"5.00"_s;
    // Nine stars for one character and for fifty, so the display does not give away the length;
    // only null shows as empty.
    QTest::newRow("password") << u"密码"_s << QVariant(u"a"_s) << u"*********"_s;
    QTest::newRow("password long") << u"密码"_s << QVariant(QString(50, u'p')) << u"*********"_s;
    QTest::newRow("password null") << u"密码"_s << QVariant() << QString();
    QTest::newRow("hashed password") << u"哈希"_s << QVariant(u"$argon2id$x"_s) << u"*********"_s;
    QTest::newRow("value list same text") << u"权限"_s << QVariant(u"管理员"_s) << u"管理员"_s;
    QTest::newRow("value list display") << u"权限"_s << QVariant(u"1"_s) << u"甲类"_s;
    // A value missing from the list shows as itself, so the user still sees what the row holds.
    QTest::newRow("value list unknown") << u"权限"_s << QVariant(u"操作员"_s) << u"操作员"_s;
}

void TstStoreValues::displayText() {
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    DataStore store(valuesView());
    const int row = *store.insertRow(0);
    const int col = store.columnNumber(column);
    // Goes through setItem, so the table can give values directly, such as a stored 1 or a ready
    // hash, without the rules for typed text.
    QVERIFY(store.setItem(row, col, value));
    QCOMPARE(store.displayText(row, col), shown);
}

void TstStoreValues::newRowHoldsInitialValues() {
    DataStore store(valuesView());
    // Row 0 appends, giving 1 and then 2; a row number inserts before that row, so the third call
    // returns 1 and pushes the others down.
    QCOMPARE(store.insertRow(0).valueOr(-1), 1);
    QCOMPARE(store.insertRow(0).valueOr(-1), 2);
    QCOMPARE(store.insertRow(1).valueOr(-1), 1);
    QCOMPARE(store.rowCount(), 3);
    // With three rows there is no row 5 to insert before; the call fails, and valueOr turns that
    // into -1.
    QCOMPARE(store.insertRow(5).valueOr(-1), -1);
    QCOMPARE(store.item(1, u"权限"_s), QVariant(u"管理员"_s));
    QCOMPARE(store.item(2, u"开始"_s), QVariant(today()));
    QCOMPARE(store.item(3, u"名称"_s), QVariant());
    // Filling in initial values does not count as editing, so the status stays New. The original
    // value is null because nothing was retrieved for this row.
    QCOMPARE(store.rowStatus(1), RowStatus::New);
    QCOMPARE(store.originalItem(1, store.columnNumber(u"权限"_s)), QVariant());
}

void TstStoreValues::editingNewRowStatus() {
    DataStore store(valuesView());
    const int row = *store.insertRow(0);
    const int col = store.columnNumber(u"权限"_s);
    QSignalSpy set(&store, &DataStore::itemSet);
    // Typing the value already held succeeds but changes nothing: no signal, and the row is not
    // marked as modified.
    QVERIFY(store.setItemText(row, col, u"管理员"_s));
    QCOMPARE(store.rowStatus(row), RowStatus::New);
    QCOMPARE(set.count(), 0);
    // A real change moves New to NewModified and signals once, with row and column in that order.
    // The text is not in the column's value list and is taken all the same.
    QVERIFY(store.setItemText(row, col, u"操作员"_s));
    QCOMPARE(store.rowStatus(row), RowStatus::NewModified);
    QCOMPARE(set.count(), 1);
    QCOMPARE(set.first().at(0).toInt(), row);
    QCOMPARE(set.first().at(1).toInt(), col);
    QCOMPARE(store.modifiedCount(), 1);
}

void TstStoreValues::deletingNewRowLeavesNoTrace() {
    DataStore store(valuesView());
    QVERIFY(store.insertRow(0));
    QVERIFY(store.insertRow(0));
    QSignalSpy removed(&store, &DataStore::rowRemoved);
    QVERIFY(store.deleteRow(1));
    // Only one row is left after the first deletion, so row 2 no longer exists. The refused call
    // must not signal either, hence the single removal below.
    QVERIFY(!store.deleteRow(2));
    QCOMPARE(store.rowCount(), 1);
    // A row that was never stored leaves nothing to delete in a database, so it is dropped instead
    // of being kept among the deleted rows.
    QCOMPARE(store.deletedCount(), 0);
    QCOMPARE(removed.count(), 1);
}

// The longest password the login takes is held as its hash, which is longer
// still; the editor starts empty, as the password is typed again, never shown.
void TstStoreValues::typedPasswordIsKeptAsItsHash() {
    DataStore store(valuesView());
    const int row = *store.insertRow(0);
    const int col = store.columnNumber(u"哈希"_s);
    // Fifty one-byte characters reach the width limit exactly. They are dollar signs, which hashes
    // also contain, so typed text must not pass for a ready hash.
    const QString typed = QString(50, u'$');
    QVERIFY(store.setItemText(row, col, typed));
    const QString kept = store.item(row, col).toString();
    QVERIFY(isPasswordHash(kept));
    QVERIFY(verifyPassword(kept, typed));
    QCOMPARE(store.editText(row, col), QString());
    QCOMPARE(store.displayText(row, col), u"*********"_s);
}

// Hashing takes 64 MiB at once: with the address space nearly used up it fails,
// and the row keeps what it had instead of the typed text.
void TstStoreValues::passwordThatCannotBeHashedIsRefused() {
    DataStore store(valuesView());
    const int row = *store.insertRow(0);
    const int col = store.columnNumber(u"哈希"_s);
    QVERIFY(store.setItemText(row, col, u"first"_s));
    const QVariant kept = store.item(row, col);
    QFile statm(u"/proc/self/statm"_s);
    QVERIFY(statm.open(QIODevice::ReadOnly));
    // The first field of statm is the process's whole address space in pages; times the page size
    // it gives bytes, the unit of RLIMIT_AS.
    const rlim_t used = statm.readAll().split(' ').first().toULongLong() * getpagesize();
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_AS, &old), 0);
    rlimit tight = old;
    // Leaves 16 MiB for small allocations, too little for the 64 MiB of a hash. Only the soft
    // limit drops; the hard one stays, so the process may raise it again.
    tight.rlim_cur = used + 16 * 1024 * 1024;
    QCOMPARE(setrlimit(RLIMIT_AS, &tight), 0);
    // The result is held and checked only after the old limit is back: a failing QCOMPARE returns
    // at once and would leave the later tests short of memory.
    const Result stored = store.setItemText(row, col, u"second"_s);
    QCOMPARE(setrlimit(RLIMIT_AS, &old), 0);
    QCOMPARE(stored.error(), u"“哈希”无法加密,没有保存"_s);
    QCOMPARE(store.item(row, col), kept);
}

void TstStoreValues::itemReaders() {
    DataStore store(valuesView());
    const int row = *store.insertRow(0);
    QVERIFY(store.getItemString(row, u"名称"_s).isNull());
    // The number reader returns an optional, so null stays distinct from 0, which is stored
    // further down and must be read back as 0.0.
    QVERIFY(!store.getItemNumber(row, u"年限"_s));
    QVERIFY(!store.getItemNumber(row, u"原值"_s));
    QVERIFY(store.getItemDate(row, u"日期"_s).isNull());
    QVERIFY(store.setItemText(row, store.columnNumber(u"名称"_s), u"桌"_s));
    QVERIFY(store.setItemText(row, store.columnNumber(u"年限"_s), u"0"_s));
    QVERIFY(store.setItemText(row, store.columnNumber(u"原值"_s), u"12.34"_s));
    QVERIFY(store.setItemText(row, store.columnNumber(u"日期"_s), u"2025-01-31"_s));
    QCOMPARE(store.getItemString(row, u"名称"_s), u"桌"_s);
    QCOMPARE(store.getItemNumber(row, u"年限"_s), std::optional<double>(0.0));
    QCOMPARE(store.getItemNumber(row, u"原值"_s), std::optional<double>(12.34));
    QVERIFY(!store.getItemNumber(row, u"名称"_s));
    QCOMPARE(store.getItemDate(row, u"日期"_s), QDate(2025, 1, 31));
    // A date column read as date and time gives midnight; a column of an unsuited type gives null,
    // not a conversion.
    QCOMPARE(store.getItemDateTime(row, u"日期"_s), QDateTime(QDate(2025, 1, 31), QTime(0, 0)));
    QCOMPARE(store.getItemTime(row, u"日期"_s), QTime(0, 0));
    QVERIFY(store.getItemDateTime(row, u"名称"_s).isNull());
    QVERIFY(store.getItemTime(row, u"原值"_s).isNull());
    QVERIFY(store.getItemString(row, u"无此列"_s).isNull());
    QVERIFY(store.getItemString(2, u"名称"_s).isNull());
    QCOMPARE(store.editText(row, store.columnNumber(u"原值"_s)), u"12.34"_s);
    const int name = store.columnNumber(u"名称"_s), years = store.columnNumber(u"年限"_s);
    // Numbers without a column, 0 and 99 here, give null in their own place, so the answer matches
    // the request in length and order. A missing row likewise gives one null per column asked for,
    // not an empty list.
    QCOMPARE(store.items(row, {years, 0, name, 99}),
             (QVariantList{store.item(row, years), QVariant(), u"桌"_s, QVariant()}));
    QCOMPARE(store.items(2, {name}), QVariantList{QVariant()});
}

// Needs no display, as it creates only a core application. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TstStoreValues)
#include "tst_store_values.moc"
