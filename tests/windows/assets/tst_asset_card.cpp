/*
 * Drives the window w_pelxk through WindowFixture as a user would, by typing into fields and
 * clicking buttons, and then reads the messages shown and the rows stored. cb_1 adds a card, cb_4
 * saves and cb_5 closes. A save that goes ahead shows the question kAskSave and then its result,
 * whereas input that is refused stops before the question. Comparing the whole list of messages
 * therefore also tells how far a save got.
 */
#include "control_test_keys.h"
#include "dataview/widgets/data_view_control.h"
#include "window_fixture.h"
#include "windows/assets/assets_windows.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QString kAskSave = u"您确定要保存当前信息吗?"_s;

}  // namespace

// The asset card window: the empty first card, several cards in one save,
// the hidden buttons, no highlight, the rate typed as a percentage, and input
// that is refused without losing anything.
class TstAssetCard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void emptyRegisterOpensOnAnEmptyCard();
    void filledRegisterOpensEditable();
    void threeCardsInOneSave();
    void modifyAndDeleteStayHidden();
    void clickHighlightsNothing();
    void rateIsAPercentage_data();
    void rateIsAPercentage();
    void badInputIsRefusedAndKept_data();
    void badInputIsRefusedAndKept();
    void depreciationStateKeepsWhatWasTyped();
    void cardCodeAlreadyThere();

private:
    // Opens the window and drops the messages so far, so that later checks see only those the test
    // itself caused. The result of findWindow() is dereferenced unchecked, so w_pelxk has to be
    // among assetWindows().
    void openCards() {
        f->open(*findWindow(assetWindows(), u"w_pelxk"_s));
        f->messages().clear();
    }
    // The select has no order, so a test that expects several codes sorts them first.
    QStringList assets() { return f->db().texts(u"select 固定资产编号 from 固定资产"_s); }

    std::unique_ptr<WindowFixture> f;
};

void TstAssetCard::init() {
    // The flag is true for one test alone, chosen by its name as text: renaming
    // filledRegisterOpensEditable means changing this string too. A new fixture for each test and
    // data row keeps saved cards from reaching the next one.
    f = std::make_unique<WindowFixture>(QByteArray(QTest::currentTestFunction()) ==
                                        "filledRegisterOpensEditable");
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
}

void TstAssetCard::cleanup() {
    f.reset();
}

void TstAssetCard::emptyRegisterOpensOnAnEmptyCard() {
    openCards();
    DataViewControl* dw = f->dw_1();
    QCOMPARE(f->window()->windowTitle(), u"固定资产卡片"_s);
    QCOMPARE(dw->rowcount(), 1);
    QCOMPARE(dw->getrow(), 1);
    // Columns count from 1. An invalid item is a field without a value, so the first card must
    // come without any defaults filled in.
    for (int c = 1; c <= dw->columnCount(); ++c) QVERIFY(!dw->store().item(1, c).isValid());
    // Adding is locked until the first card is saved. The save below swaps the two buttons and
    // locks the card's first column against editing.
    QVERIFY(!f->button(u"cb_1"_s)->isEnabled());
    QVERIFY(f->button(u"cb_4"_s)->isEnabled());
    QVERIFY(dw->store().isEditable(1));
    // the untouched first card holds nothing typed: closing asks nothing
    f->click(u"cb_5"_s);
    QVERIFY(f->messages().shown().isEmpty());
    QTRY_VERIFY(!f->isOpen());

    // The same fixture is opened again: closing the untouched card stored nothing, so the window
    // starts on an empty card once more.
    openCards();
    f->type(1, u"固定资产编号"_s, u"ZC001"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    QVERIFY(f->button(u"cb_1"_s)->isEnabled());
    QVERIFY(!f->button(u"cb_4"_s)->isEnabled());
    QVERIFY(!f->dw_1()->store().isEditable(1));
    QCOMPARE(assets(), QStringList{u"ZC001"_s});
}

void TstAssetCard::filledRegisterOpensEditable() {
    openCards();
    DataViewControl* dw = f->dw_1();
    QVERIFY(dw->rowcount() > 0);
    QVERIFY(f->button(u"cb_1"_s)->isEnabled());
    QVERIFY(!f->button(u"cb_4"_s)->isEnabled());
    for (int c = 1; c <= dw->columnCount(); ++c) QVERIFY(dw->store().isEditable(c));
    // an edit typed there is saved once "增加" has enabled "确定"
    f->type(1, u"固定资产名称"_s, u"甲"_s);
    pressKey(Qt::Key_Return);
    f->click(u"cb_1"_s);
    f->type(dw->rowcount(), u"固定资产编号"_s, u"ZC900"_s);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    // The card's code is read from the window, which keeps the test independent of what the filled
    // register contains. The stored name is then compared with the one the window holds for that
    // card.
    const QString code = dw->getitemstring(1, u"固定资产编号"_s);
    QCOMPARE(f->db()
                 .texts(u"select 固定资产名称 from 固定资产 where 固定资产编号 = '%1'"_s.arg(code))
                 .value(0),
             dw->getitemstring(1, u"固定资产名称"_s));
}

void TstAssetCard::threeCardsInOneSave() {
    openCards();
    // The first card is saved alone, because cb_1 is disabled until then. Its messages are cleared
    // so that the list below belongs to the second save.
    f->type(1, u"固定资产编号"_s, u"A1"_s);
    f->click(u"cb_4"_s);
    f->messages().clear();
    DataViewControl* dw = f->dw_1();
    for (const QString& code : {u"A2"_s, u"A3"_s, u"A4"_s}) {
        f->click(u"cb_1"_s);
        // A new card goes to the end and becomes the current one.
        QCOMPARE(dw->getrow(), dw->rowcount());
        f->type(dw->rowcount(), u"固定资产编号"_s, code);
    }
    QCOMPARE(dw->rowcount(), 4);
    f->click(u"cb_4"_s);
    // One question and one success message cover all three new cards.
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    QStringList stored = assets();
    stored.sort();
    QCOMPARE(stored, (QStringList{u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s}));
}

void TstAssetCard::modifyAndDeleteStayHidden() {
    openCards();
    f->type(1, u"固定资产编号"_s, u"A1"_s);
    f->click(u"cb_4"_s);
    // By now the window has been opened, saved and given a new card, and none of these steps may
    // have brought the two buttons up.
    f->click(u"cb_1"_s);
    QVERIFY(!f->button(u"cb_2"_s)->isVisible());
    QVERIFY(!f->button(u"cb_3"_s)->isVisible());
    QVERIFY(f->button(u"cb_1"_s)->isVisible() && f->button(u"cb_4"_s)->isVisible() &&
            f->button(u"cb_5"_s)->isVisible());
    QVERIFY(f->button(u"cb_1"_s)->x() < f->button(u"cb_4"_s)->x());
    QVERIFY(f->button(u"cb_4"_s)->x() < f->button(u"cb_5"_s)->x());
}

void TstAssetCard::clickHighlightsNothing() {
    openCards();
    DataViewControl* dw = f->dw_1();
    // The click goes to the focus proxy, the widget that takes the focus on the control's behalf.
    QTest::mouseClick(dw->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!dw->isselected(1));
}

void TstAssetCard::rateIsAPercentage_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // What is typed counts as a percentage with or without the sign: 5 is stored as 0.05 and shown
    // as "5%".
    QTest::newRow("5") << u"5"_s << u"0.05"_s << u"5%"_s;
    QTest::newRow("12%") << u"12%"_s << u"0.12"_s << u"12%"_s;
    // With the field left alone the stored row gets 0.05, while the window goes on showing
    // nothing.
    QTest::newRow("empty: the default") << u""_s << u"0.05"_s << u""_s;
}

void TstAssetCard::rateIsAPercentage() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    openCards();
    DataViewControl* dw = f->dw_1();
    const int rate = dw->store().columnNumber(u"折旧率"_s);
    QCOMPARE(dw->describe(u"折旧率_t.text"_s), u"折旧率:"_s);
    f->type(1, u"固定资产编号"_s, u"A1"_s);
    if (!typed.isEmpty()) f->type(1, u"折旧率"_s, typed);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    QCOMPARE(dw->store().displayText(1, rate), shown);
    QList<Row> rows = f->db().rows(u"select 折旧率 from 固定资产"_s, {ValueType::Decimal});
    // Both sides pass through Decimal, so the comparison does not depend on how the database
    // writes the number.
    QCOMPARE(rows.value(0).value(0).value<Decimal>().toString(),
             Decimal::fromString(stored)->toString());
    // While being edited the rate stands without its sign: "12%" is edited as "12".
    if (!typed.isEmpty()) QCOMPARE(dw->store().editText(1, rate), shown.chopped(1));
}

void TstAssetCard::badInputIsRefusedAndKept_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");  // named by the card's label, without its colon
    QTest::newRow("letter in the years")
        << u"使用年限"_s << u"5a"_s << u"使用年限：请输入有效的数字"_s;
    // The date is well formed, but February has no 30th day, so a check of the pattern alone would
    // let it pass.
    QTest::newRow("no such date") << u"开始使用日期"_s << u"2026-02-30"_s
                                  << u"开始使用日期：请输入有效的日期(yyyy-mm-dd)"_s;
    QTest::newRow("three places") << u"原值"_s << u"1.005"_s << u"原值：小数位数不能超过两位"_s;
    QTest::newRow("not a number") << u"原值"_s << u"一千"_s << u"原值：请输入有效的数字"_s;
    // The column is 已掉累计折旧额 but the card labels it 累计折旧额, and the message must use the label.
    QTest::newRow("label other than the column")
        << u"已掉累计折旧额"_s << u"abc"_s << u"累计折旧额：请输入有效的数字"_s;
    // 2.5 percent would be 0.025, which does not fit a Decimal counted in hundredths, so only
    // whole percentages are taken.
    QTest::newRow("a part of a percent")
        << u"折旧率"_s << u"2.5"_s << u"折旧率：请输入整数百分比"_s;
}

void TstAssetCard::badInputIsRefusedAndKept() {
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    openCards();
    f->type(1, u"固定资产编号"_s, u"A1"_s);
    f->type(1, column, typed);
    f->click(u"cb_4"_s);
    // The refusal is the only message: the question about saving was not asked.
    QCOMPARE(f->messages().texts(), QStringList{refusal});
    QVERIFY(!f->messages().shown().first().question);
    // The focus is in the refused field with the text as typed, and the save button stays enabled,
    // so the user can correct the entry and try again.
    QCOMPARE(focusedText(), typed);
    QVERIFY(assets().isEmpty());
    QCOMPARE(f->dw_1()->getitemstring(1, u"固定资产编号"_s), u"A1"_s);
    QVERIFY(f->button(u"cb_4"_s)->isEnabled());
}

void TstAssetCard::depreciationStateKeepsWhatWasTyped() {
    openCards();
    f->type(1, u"固定资产编号"_s, u"A1"_s);
    f->type(1, u"原值"_s, u"1000"_s);
    f->type(1, u"已计提月数"_s, u"3"_s);
    f->type(1, u"开始使用日期"_s, u"2025-01-15"_s);
    pressKey(Qt::Key_Return);
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().lastText(), u"保存成功"_s);
    const QList<Row> rows =
        f->db().rows(u"select 已计提月数, 尚可使用月数, 开始使用日期 from 固定资产"_s,
                     {ValueType::Decimal, ValueType::Decimal, ValueType::Date});
    // Decimal counts in hundredths, so 3 months are 300 cents.
    QCOMPARE(rows.value(0).value(0).value<Decimal>().cents, 300);
    // The months left were not typed and stay NULL; the save does not work them out from the other
    // fields.
    QVERIFY(!rows.value(0).value(1).isValid());
    QCOMPARE(rows.value(0).value(2).toDate(), QDate(2025, 1, 15));
}

// The refusal names the code by the card's label, without its colon.
void TstAssetCard::cardCodeAlreadyThere() {
    openCards();
    f->type(1, u"固定资产编号"_s, u"A1"_s);
    f->click(u"cb_4"_s);
    f->messages().clear();
    f->click(u"cb_1"_s);
    f->type(f->dw_1()->rowcount(), u"固定资产编号"_s, u"A1"_s);
    f->click(u"cb_4"_s);
    // Here the question does come first, as the repeated code comes to light only during the save.
    // The message gives the explanation and then the text for the duplicate key.
    QCOMPARE(f->messages().texts(),
             (QStringList{kAskSave,
                          u"保存失败\n固定资产编号“A1”已经存在\n"_s +
                              test::duplicateKeyText(u"固定资产"_s, u"固定资产编号"_s, u"A1"_s)}));
    QCOMPARE(assets(), QStringList{u"A1"_s});
    // The card that failed stays in the window beside the stored one, so nothing typed is lost.
    QCOMPARE(f->dw_1()->rowcount(), 2);
}

QTEST_MAIN(TstAssetCard)
#include "tst_asset_card.moc"
