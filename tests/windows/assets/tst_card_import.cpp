/*
 * Makes a file of ten thousand asset rows with twenty bad ones, gives it to the import window and
 * checks the preview, the messages and the register. goodRow() and badRows() supply both the file
 * and the expected results, so the two cannot drift apart. Each test keeps its fixture in an
 * Opened and calls writeFile() before open(), since writeFile() also stores a card that one bad
 * row must collide with. Results are read straight from the SQLite file, past the window and its
 * connection.
 */
#include "support/csv_reader.h"
#include "support/sqlite_reader.h"
#include "support/workbook_maker.h"
#include "text/gbk.h"
#include "window_fixture.h"
#include "windows/assets/assets_windows.h"
#include "windows/assets/card_import_window.h"

#include "model/view_catalog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The texts "9980行" and "9986行" and the late asset number ZC09999 in the tests below follow from
// this count and have to change with it.
constexpr int kRows = 10000;

// The file's header: labels with and without their colons, column names, and
// a column the card does not have.
const QStringList kHeader = {
    u"固定资产编号:"_s, u"固定资产名称"_s, u"类别编号："_s,   u"类别名称"_s,     u"规格型号"_s,
    u"部门名称"_s,      u"增加方式"_s,     u"存放地点"_s,     u"使用状态:"_s,    u"使用年限"_s,
    u"开始使用日期"_s,  u"原值"_s,         u"净残值"_s,       u"折旧方法"_s,     u"已计提月数"_s,
    u"尚可使用月数"_s,  u"累计折旧额:"_s,  u"尚可计提掉额"_s, u"折旧费用类别"_s, u"备注"_s};
// Positions in kHeader, in the same order. The first nineteen are also the card's column indexes,
// which mappingChanges() relies on; Note, at 19, has no column in the card and doubles as the
// number of those that do.
enum Col {
    Key,
    Name,
    CatNo,
    CatName,
    Model,
    Dept,
    How,
    Place,
    State,
    Years,
    Start,
    Cost,
    Residual,
    Method,
    Done,
    Left,
    Accum,
    Rest,
    Expense,
    Note
};

// The good rows take their values from these lists, so the fixture's code tables must contain
// them, or rows meant to be good would be refused. A category's place here also gives its number:
// index 1 goes with "02".
const QStringList kCategories = {u"房屋及建筑物"_s, u"机器设备"_s, u"运输设备"_s,
                                 u"电子设备"_s,     u"办公设备"_s, u"家具用具"_s};
// Used for 存放地点 as well, which is checked against the same code table.
const QStringList kDepartments = {u"行政部"_s, u"财务部"_s, u"人事部"_s, u"技术部"_s,
                                  u"生产部"_s, u"销售部"_s, u"仓库"_s};
const QStringList kWays = {u"购入"_s,     u"自建"_s, u"投资者投入"_s, u"捐赠"_s,
                           u"融资租入"_s, u"盘盈"_s, u"调拨"_s};
const QStringList kStates = {u"在用"_s, u"未使用"_s, u"停用"_s, u"经营性租出"_s, u"维修中"_s};
const QStringList kMethods = {u"平均年限法"_s, u"年数总和法"_s, u"双倍余额递减法"_s, u"工作量法"_s};
const QStringList kExpenses = {u"管理费用"_s, u"制造费用"_s, u"销售费用"_s, u"研发费用"_s};

// key(5) is "ZC00005". The padding makes the order of the texts the order of the numbers, so
// sorted register rows can be compared one by one.
QString key(int i) {
    return u"ZC"_s + QString::number(i).rightJustified(5, u'0');
}

// Wraps after 3000 days, which keeps the dates between 2015-01-01 and 2023-03-19.
QDate startDate(int i) {
    return QDate(2015, 1, 1).addDays(i % 3000);
}

// A good row i as texts.
QStringList goodRow(int i) {
    const QDate d = startDate(i);
    // Three spellings take turns so that the import has to read them all: row 3 has "2015-01-04",
    // row 1 "2015/1/2" and row 2 "2015年1月3日".
    const QString date = i % 3 == 0   ? d.toString(u"yyyy-MM-dd"_s)
                         : i % 3 == 1 ? d.toString(u"yyyy/M/d"_s)
                                      : d.toString(u"yyyy年M月d日"_s);
    // Each column cycles with its own length, so neighbouring rows differ. Row 7, for example, has
    // category "02" 机器设备, department 行政部, place 技术部, 8 years and the cost "1007.07".
    return {key(i),
            u"资产%1"_s.arg(i),
            u"0%1"_s.arg(1 + i % 6),
            kCategories.at(i % 6),
            u"型号-%1"_s.arg(i),
            kDepartments.at(i % 7),
            kWays.at(i % 7),
            kDepartments.at((i + 3) % 7),
            kStates.at(i % 5),
            QString::number(1 + i % 20),
            date,
            u"%1.%2"_s.arg(1000 + i).arg(QString::number(i % 100).rightJustified(2, u'0')),
            QString::number(i % 50),
            kMethods.at(i % 4),
            QString::number(i % 60),
            QString::number(60 - i % 60),
            u"%1.5"_s.arg(i % 900),
            u"%1.25"_s.arg(i % 300),
            kExpenses.at(i % 4),
            u"第%1号"_s.arg(i)};
}

// The row as the register holds it: the card's nineteen columns in table order.
QString stored(int i) {
    // Whatever the spelling in the file, the register holds the date as yyyy-MM-dd. The remark is
    // dropped because the card has no column for it, and "|" is how sqliteRows() joins columns.
    QStringList r = goodRow(i);
    r[Start] = startDate(i).toString(u"yyyy-MM-dd"_s);
    r.removeLast();
    return r.join(u'|');
}

// One cell of a good row to be replaced, with the reason the import must give. Since the header is
// row 0 of the file's list, a data row's number is also its index there.
struct BadRow {
    int at;  // data row, from 1
    int column;
    QString value;
    QString reason;  // with %1 the line of the first row of the same key
};

// Twenty rows refused in different ways; the line of a data row is its number + 1.
QList<BadRow> badRows(bool gbk) {
    // At two bytes each, 26 characters make 52, just over the limit of 50.
    const QString longName = QString(26, u'房');
    // Few enough characters to pass if characters were counted; it is refused because bytes are.
    const QString kWide = QString(20, u'型') + QString(11, u'x');  // 31 characters, 51 bytes
    QList<BadRow> rows = {
        {101, Key, QString(), u"没有固定资产编号"_s},
        {202, Key, u" "_s, u"没有固定资产编号"_s},
        {303, Key, u"ZC-OLD"_s, u"固定资产编号“ZC-OLD”已在登记簿中"_s},
        {404, Key, key(5), u"固定资产编号“ZC00005”在第6行已经出现"_s},
        {505, Cost, u"abc"_s, u"原值：请输入有效的数字（“abc”）"_s},
        {606, Residual, u"12.345"_s, u"净残值：小数位数不能超过两位（“12.345”）"_s},
        {707, Years, u"3.5"_s, u"使用年限：请输入整数（“3.5”）"_s},
        {808, Years, u"99999999999"_s, u"使用年限：数值超出范围（“99999999999”）"_s},
        {909, Start, u"2024-13-01"_s,
         u"开始使用日期：请输入有效的日期(yyyy-mm-dd)（“2024-13-01”）"_s},
        {1010, Start, u"去年"_s, u"开始使用日期：请输入有效的日期(yyyy-mm-dd)（“去年”）"_s},
        {1111, Start, u"2023年2月30日"_s,
         u"开始使用日期：请输入有效的日期(yyyy-mm-dd)（“2023年2月30日”）"_s},
        {1212, Name, longName, u"固定资产名称：输入的内容超过50个字节（“%1”）"_s.arg(longName)},
        {1313, Model, gbk ? kWide : u"型号😀"_s,
         gbk ? u"规格型号：输入的内容超过50个字节（“%1”）"_s.arg(kWide)
             : u"规格型号：输入的内容含有不能保存的字符（“型号😀”）"_s},
        {1414, CatNo, u"99"_s, u"类别编号“99”不在代码表“类别编号”中"_s},
        {1515, Dept, u"后勤部"_s, u"部门名称“后勤部”不在代码表“部门名称”中"_s},
        {1616, Place, u"三号库"_s, u"存放地点“三号库”不在代码表“部门名称”中"_s},
        {1717, Method, u"工作量法2"_s, u"折旧方法“工作量法2”不在代码表“折旧方法”中"_s},
        {1818, State, u"报废中"_s, u"使用状态“报废中”不在代码表“使用状态”中"_s},
        {1919, Cost, u"x"_s, u"原值：请输入有效的数字（“x”）"_s},
        {2020, Expense, u"其他费用"_s, u"折旧费用类别“其他费用”不在代码表“折旧费类别”中"_s},
    };
    return rows;
}

// The rows of the file, header first.
QList<QStringList> fileRows(bool gbk) {
    QList<QStringList> rows{kHeader};
    for (int i = 1; i <= kRows; ++i) rows << goodRow(i);
    // Runs after all good rows are in place, because each bad row is a good one with a single cell
    // replaced.
    for (const BadRow& bad : badRows(gbk)) rows[bad.at][bad.column] = bad.value;
    rows[1919][Dept] = u"外地"_s;  // a row with two faults names both
    return rows;
}

QString expectedReason(const BadRow& bad) {
    // The faulty number is named before the unknown code, although 部门名称 stands to the left of 原值
    // in the file.
    if (bad.at == 1919) return bad.reason + u"；部门名称“外地”不在代码表“部门名称”中"_s;
    return bad.reason;
}

QString csvField(const QString& text, QChar separator) {
    // Quotes are put on only where the text would break the line apart; a\"b becomes \"a\"\"b\".
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n')) return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

bool writeCsv(const QString& path, const QList<QStringList>& rows, QChar separator, bool gbk) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& f : row) fields << csvField(f, separator);
        // Lines end with CR and LF, the last one too.
        text += fields.join(separator) + u"\r\n"_s;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // toGbk() gives an optional that is used unchecked, so a row with a character outside GBK must
    // not get here; badRows(true) leaves the emoji out for that reason. UTF-8 is written without a
    // byte order mark.
    file.write(gbk ? *pelx::toGbk(text) : text.toUtf8());
    return true;
}

// The XLSX has numbers as numbers and dates as formatted day numbers where they are good.
bool writeXlsx(const QString& path, const QList<QStringList>& rows) {
    // Columns that may become number cells. Everything else is written as text, and an empty text
    // as an empty cell.
    const QList<int> numeric = {Years, Cost, Residual, Done, Left, Accum, Rest};
    QJsonArray sheetRows;
    for (int r = 0; r < rows.size(); ++r) {
        QJsonArray cells;
        for (int c = 0; c < rows.at(r).size(); ++c) {
            const QString& text = rows.at(r).at(c);
            bool isNumber = false;
            // A year becomes a number cell if it has no decimal point, the other numeric columns
            // if they have one. So the cost 1007.07 is a number, while the residual \"7\" and the
            // bad year \"3.5\" stay text and the file mixes both kinds.
            const double n = text.toDouble(&isNumber);
            // A date still as goodRow() made it becomes a day number counted from 1899-12-30:
            // 2015-01-02 is 42006. The replaced dates differ from the good ones and stay text, so
            // their reasons can quote them.
            if (r > 0 && c == Start && text == goodRow(r).at(Start))
                cells << QJsonObject{{u"n"_s, double(QDate(1899, 12, 30).daysTo(startDate(r)))},
                                     {u"builtin"_s, 14}};
            else if (r > 0 && numeric.contains(c) && isNumber &&
                     !text.contains(u'.') == (c == Years))
                cells << n;
            else
                cells << (text.isEmpty() ? QJsonValue() : QJsonValue(text));
        }
        sheetRows << cells;
    }
    return pelx::test::makeWorkbook(
        {{u"sheets"_s,
          QJsonArray{QJsonObject{{u"name"_s, u"固定资产"_s}, {u"rows"_s, sheetRows}}}}},
        path);
}

}  // namespace

// There is no init() here: each test has its own Opened on the stack, and the helpers are static
// and take it as an argument.
class TstCardImport : public QObject {
    Q_OBJECT

private slots:
    void importsFile_data();
    void importsFile();
    void addsCodeValues();
    void cancelWritesNothing();
    void failureWritesNothing();
    void mappingChanges();
    void savesRefusedRows();

private:
    // The window pointer is null until open() has found and opened the window.
    struct Opened {
        pelx::test::WindowFixture fixture;
        pelx::CardImportWindow* window = nullptr;
    };
    static void open(Opened& o, const QString& file);
    static QString writeFile(Opened& o, const QString& kind);
    static QStringList registerRows(Opened& o);
};

// A failed QVERIFY in here returns from this helper alone, so every caller asks
// currentTestFailed() before it uses the window.
void TstCardImport::open(Opened& o, const QString& file) {
    QVERIFY(o.fixture.db().isReady());
    const pelx::WindowCatalog catalog = pelx::assetWindows();
    // The cast gives null if the catalogue's entry makes another kind of window.
    o.window = qobject_cast<pelx::CardImportWindow*>(
        o.fixture.open(*pelx::findWindow(catalog, u"w_pelxdr"_s)));
    QVERIFY(o.window);
    QVERIFY(o.window->openFile(file));
}

// Kinds read as encoding, then separator, as in \"gbk semicolon\"; \"xlsx\" stands alone. Returns
// the path, or an empty string if the card could not be stored or the file not written.
QString TstCardImport::writeFile(Opened& o, const QString& kind) {
    pelx::Transaction& sqlca = o.fixture.db().sqlca();
    // Committed before the file is opened, so that the preview finds ZC-OLD in the register and
    // refuses row 303.
    if (sqlca.execute(u"INSERT INTO 固定资产 (固定资产编号) VALUES ('ZC-OLD')"_s, {}) != 0 ||
        sqlca.commit() != 0)
        return QString();
    const bool gbk = kind.startsWith(u"gbk"_s);
    const QList<QStringList> rows = fileRows(gbk);
    const QString path =
        o.fixture.db().environment().filePath(kind == u"xlsx"_s ? u"卡片.xlsx"_s : u"卡片.csv"_s);
    // Comma is what remains when no other ending matches, so a misspelt kind would be tested as
    // comma.
    const bool written = kind == u"xlsx"_s               ? writeXlsx(path, rows)
                         : kind.endsWith(u"semicolon"_s) ? writeCsv(path, rows, u';', gbk)
                         : kind.endsWith(u"tab"_s)       ? writeCsv(path, rows, u'\t', gbk)
                                                         : writeCsv(path, rows, u',', gbk);
    return written ? path : QString();
}

QStringList TstCardImport::registerRows(Opened& o) {
    // The cost is printed with two decimals because a plain number loses its zeros: row 100 must
    // read \"1100.00\" as stored() has it. ZC-OLD is left out, as it did not come from the file.
    return pelx::test::sqliteRows(
        o.fixture.db().file(),
        u"SELECT 固定资产编号, 固定资产名称, 类别编号, 类别名称, 规格型号, 部门名称, 增加方式, "
        "存放地点, 使用状态, 使用年限, 开始使用日期, printf('%.2f', 原值), 净残值, 折旧方法, "
        "已计提月数, 尚可使用月数, 已掉累计折旧额, 尚可计提掉额, 折旧费用类别 FROM 固定资产 "
        "WHERE 固定资产编号 <> 'ZC-OLD' ORDER BY 固定资产编号"_s);
}

// The kinds cover a workbook, both encodings and all three separators.
void TstCardImport::importsFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("xlsx") << u"xlsx"_s;
    QTest::newRow("gbk csv, commas") << u"gbk comma"_s;
    QTest::newRow("gbk csv, semicolons") << u"gbk semicolon"_s;
    QTest::newRow("utf-8 csv, tabs") << u"utf-8 tab"_s;
}

// Every bad row is named with its reason, every other one is written exactly,
// and the same file again is refused row by row as already in the register.
void TstCardImport::importsFile() {
    QFETCH(QString, kind);
    Opened o;
    const QString path = writeFile(o, kind);
    QVERIFY(!path.isEmpty());
    open(o, path);
    if (QTest::currentTestFailed()) return;
    const pelx::ImportPlan& plan = o.window->plan();
    QStringList refused;
    for (const pelx::RefusedRow& r : plan.refused) refused << u"%1 %2"_s.arg(r.line).arg(r.reason);
    QStringList expected;
    for (const BadRow& bad : badRows(kind.startsWith(u"gbk"_s)))
        expected << u"%1 %2"_s.arg(bad.at + 1).arg(expectedReason(bad));
    QCOMPARE(refused, expected);
    QCOMPARE(plan.acceptedRows.size(), kRows - 20);
    // 外地 in row 1919 is not a seventh value: that row's cost is wrong as well, so adding the code
    // would not save it.
    QCOMPARE(plan.newCodes.size(), 6);

    QVERIFY(o.window->importRows());
    // The question is left unanswered in the queue and counts as yes.
    QCOMPARE(o.fixture.messages().texts(),
             (QStringList{u"您确定要导入9980行固定资产吗?"_s, u"导入成功：9980行固定资产"_s}));
    const QStringList rows = registerRows(o);
    QCOMPARE(rows.size(), kRows - 20);
    QList<int> good;
    for (int i = 1; i <= kRows; ++i) good << i;
    // The bad rows have the same numbers for both encodings, so false does for every kind.
    for (const BadRow& bad : badRows(false)) good.removeOne(bad.at);
    for (int n = 0; n < good.size(); ++n) QCOMPARE(rows.at(n), stored(good.at(n)));

    // The same file again: 9980 rows are now in the register and the other 20 are as bad as
    // before, so all are refused.
    QVERIFY(o.window->openFile(path));
    QCOMPARE(o.window->plan().acceptedRows.size(), 0);
    QCOMPARE(o.window->plan().refused.size(), kRows);
    QCOMPARE(o.window->plan().refused.at(0).reason, u"固定资产编号“ZC00001”已在登记簿中"_s);
}

void TstCardImport::addsCodeValues() {
    Opened o;
    const QString path = writeFile(o, u"xlsx"_s);
    open(o, path);
    if (QTest::currentTestFailed()) return;
    // The log entries checked below carry this account, so it is set before the import runs.
    o.fixture.globals().sqlca->historyAccount = u"admin"_s;
    auto* add = o.window->findChild<QCheckBox*>(u"cbx_1"_s);
    QCOMPARE(add->text(), u"同时添加 6 个新的代码值"_s);
    add->click();
    // Ticking the box takes in the six rows whose only fault was an unknown code: 20 refusals
    // become 14.
    QCOMPARE(o.window->plan().acceptedRows.size(), kRows - 14);
    QVERIFY(o.window->importRows());
    QCOMPARE(o.fixture.messages().lastText(), u"导入成功：9986行固定资产，6个新的代码值"_s);
    const QString file = o.fixture.db().file();
    QCOMPARE(pelx::test::sqliteRows(file, u"SELECT 类别编号 FROM 类别编号 WHERE 类别编号 = '99'"_s),
             QStringList{u"99"_s});
    // 外地 is asked for too and must be missing, as its row is still refused. 三号库 came from the 存放地点
    // column but is added to 部门名称, the table that column is checked against.
    QCOMPARE(pelx::test::sqliteRows(
                 file,
                 u"SELECT 部门名称 FROM 部门名称 WHERE 部门名称 IN ('后勤部', '三号库', '外地') "
                 "ORDER BY 部门名称"_s),
             (QStringList{u"三号库"_s, u"后勤部"_s}));
    QCOMPARE(pelx::test::sqliteRows(
                 file, u"SELECT 存放地点 FROM 固定资产 WHERE 固定资产编号 = 'ZC01616'"_s),
             QStringList{u"三号库"_s});
    // One more than was imported, for ZC-OLD.
    QCOMPARE(pelx::test::sqliteRows(file, u"SELECT COUNT(*) FROM 固定资产"_s),
             QStringList{QString::number(kRows - 14 + 1)});
    // one entry for each card and each code value, in the import's name
    QCOMPARE(pelx::test::sqliteRows(file, u"SELECT DISTINCT 帐号, 窗口, 操作 FROM 操作日志"_s),
             QStringList{u"admin|固定资产导入|增加"_s});
    // Equal counts with and without DISTINCT mean that no card was logged twice.
    QCOMPARE(pelx::test::sqliteRows(file,
                                    u"SELECT COUNT(*), COUNT(DISTINCT 键值) FROM 操作日志 "
                                    u"WHERE 表名 = '固定资产'"_s),
             QStringList{u"%1|%1"_s.arg(kRows - 14)});
    QCOMPARE(
        pelx::test::sqliteRows(file, u"SELECT COUNT(*) FROM 操作日志 WHERE 表名 <> '固定资产'"_s),
        QStringList{u"6"_s});
    QVERIFY(pelx::test::sqliteRows(file, u"SELECT 内容 FROM 操作日志 WHERE 键值 = 'ZC01616'"_s)
                .value(0)
                .contains(u"{\"列\":\"存放地点\",\"新值\":\"三号库\"}"_s));
}

// Escape while the rows are written stops the import: nothing is in the register.
void TstCardImport::cancelWritesNothing() {
    Opened o;
    const QString path = writeFile(o, u"gbk comma"_s);
    open(o, path);
    if (QTest::currentTestFailed()) return;
    // With the box ticked the import writes code values too, so the checks below cover both kinds
    // of write.
    o.window->findChild<QCheckBox*>(u"cbx_1"_s)->click();
    // Queued before importRows(), which does not return until it is finished; the key arrives when
    // the import lets events run.
    QTimer::singleShot(0, o.window, [&o] { QTest::keyClick(o.window, Qt::Key_Escape); });
    QVERIFY(!o.window->importRows());
    QCOMPARE(o.fixture.messages().lastText(), u"导入已取消，没有写入任何数据"_s);
    const QString file = o.fixture.db().file();
    // The one card left is ZC-OLD.
    QCOMPARE(pelx::test::sqliteRows(file, u"SELECT COUNT(*) FROM 固定资产"_s), QStringList{u"1"_s});
    QCOMPARE(pelx::test::sqliteRows(file, u"SELECT COUNT(*) FROM 类别编号 WHERE 类别编号 = '99'"_s),
             QStringList{u"0"_s});
}

// An asset number another desk stored after the preview fails the write at the
// last block: the blocks and code values written before it are gone too.
void TstCardImport::failureWritesNothing() {
    Opened o;
    const QString path = writeFile(o, u"utf-8 tab"_s);
    open(o, path);
    if (QTest::currentTestFailed()) return;
    o.window->findChild<QCheckBox*>(u"cbx_1"_s)->click();
    o.fixture.globals().sqlca->historyAccount = u"admin"_s;
    const QString file = o.fixture.db().file();
    // Written after the preview, so the plan still accepts this number and the collision shows up
    // only when writing. RETURNING gives the insert a result row, which proves that it took place.
    QCOMPARE(pelx::test::sqliteRows(
                 file, u"INSERT INTO 固定资产 (固定资产编号) VALUES ('ZC09999') RETURNING 1"_s),
             QStringList{u"1"_s});
    QVERIFY(!o.window->importRows());
    QVERIFY2(o.fixture.messages().lastText().startsWith(
                 u"导入失败，没有写入任何数据。\n固定资产编号“ZC09999”已经存在"_s),
             qPrintable(o.fixture.messages().lastText()));
    // ZC-OLD and the other desk's card; none of the file's rows stayed.
    QCOMPARE(pelx::test::sqliteRows(file, u"SELECT COUNT(*) FROM 固定资产"_s), QStringList{u"2"_s});
    QCOMPARE(pelx::test::sqliteRows(file, u"SELECT COUNT(*) FROM 类别编号 WHERE 类别编号 = '99'"_s),
             QStringList{u"0"_s});
    // An account is set, so the import would have logged its cards; those entries must be undone
    // with them.
    QCOMPARE(pelx::test::sqliteRows(file, u"SELECT COUNT(*) FROM 操作日志"_s), QStringList{u"0"_s});
}

// A card column takes one file column; choosing it for another frees the first.
void TstCardImport::mappingChanges() {
    Opened o;
    const QString path = writeFile(o, u"gbk comma"_s);
    open(o, path);
    if (QTest::currentTestFailed()) return;
    QList<int> expected;
    const pelx::ViewDef& card = *pelx::findView(u"dw_pelxk"_s);
    // The header is matched to the card column by column, and 备注 finds no match, which is -1.
    for (int c = 0; c < Note; ++c) expected << c;
    expected << -1;
    QCOMPARE(o.window->mapping(), expected);
    // Each choice is labelled by its header, a card label's colon not doubled.
    auto* first = o.window->findChild<QComboBox*>(u"ddlb_column1"_s);
    QStringList labels;
    // A choice is tied to its label as the label's buddy, so the label is found through it.
    for (QLabel* label : o.window->findChildren<QLabel*>())
        if (label->buddy() == first) labels << label->text();
    QCOMPARE(labels, QStringList{u"固定资产编号："_s});
    // The remark goes into 规格型号: the model column is no longer imported.
    o.window->mapColumn(Note, card.columnIndex(u"规格型号"_s));
    expected[Model] = -1;
    expected[Note] = Model;
    QCOMPARE(o.window->mapping(), expected);
    // The first row's model now holds its remark, so the preview was worked out again with the new
    // mapping.
    QCOMPARE(o.window->plan().values.first().at(Model).toString(), u"第1号"_s);
    // Without the asset number no row is taken.
    o.window->mapColumn(Key, -1);
    QCOMPARE(o.window->plan().acceptedRows.size(), 0);
    QCOMPARE(o.window->plan().refused.first().reason, u"没有固定资产编号"_s);
}

// The refused rows go to a CSV file as read, with their line and reason.
void TstCardImport::savesRefusedRows() {
    Opened o;
    const QString path = writeFile(o, u"xlsx"_s);
    open(o, path);
    if (QTest::currentTestFailed()) return;
    const QString out = o.fixture.db().environment().filePath(u"拒绝.csv"_s);
    o.window->saveRefusedRows(out);
    QCOMPARE(o.fixture.messages().lastText(), u"已保存20个拒绝的行"_s);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must be UTF-8 and start with a byte order mark.
    const std::optional<QString> text = pelx::test::decodeUtf8WithMark(file.readAll());
    QVERIFY(text);
    const std::optional<QList<QStringList>> rows = pelx::test::readCsv(*text);
    QVERIFY(rows);
    QCOMPARE(rows->size(), 21);
    // The file's own header is kept with its colons as read, and two columns follow it.
    QCOMPARE(rows->first(), (kHeader + QStringList{u"行号"_s, u"拒绝原因"_s}));
    const QList<BadRow> bad = badRows(false);
    for (int n = 0; n < bad.size(); ++n) {
        // The line number stands right after the file's twenty columns, at index 20, and the
        // reason at 21.
        QCOMPARE(rows->at(n + 1).at(kHeader.size()), QString::number(bad.at(n).at + 1));
        QCOMPARE(rows->at(n + 1).at(kHeader.size() + 1), expectedReason(bad.at(n)));
        // The remark is not imported, yet it has to be in the saved row.
        QCOMPARE(rows->at(n + 1).at(Note), u"第%1号"_s.arg(bad.at(n).at));
    }
}

QTEST_MAIN(TstCardImport)
#include "tst_card_import.moc"
