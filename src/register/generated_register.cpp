/*
 * Produces any number of plausible asset cards without storing them. The index of a card seeds its
 * own number stream, from which generatedAsset() picks a category, a department and the other
 * facts, and assetRow() adds the dates and depreciation. A card therefore depends on its index and
 * asOf, not on the count or on the cards before it. The rows are inserted in batches, and a failed
 * batch ends the run without undoing earlier ones.
 */
#include "register/generated_register.h"

#include "db/value_type.h"
#include "register/asset_rows.h"
#include "register/register_target.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// One category of the code table, with the assets it holds.
struct Kind {
    QString code;
    QString name;
    QStringList items;
    // Paired with items by position, starting over when shorter: the fourth building, 职工宿舍, takes
    // model 3 % 3 = 0, 钢结构单层.
    QStringList models;
    int life;        // years
    // Both limits are whole yuan and are multiplied by 100 before a cost is drawn.
    qint64 minCost;  // yuan
    qint64 maxCost;
    QString rate;
};

// The draws select by position and table size, so adding, removing or moving an entry changes the
// generated assets and makes old measurements incomparable. The same goes for the other tables
// below.
const Kind kKinds[] = {
    {u"01"_s,
     u"房屋及建筑物"_s,
     {u"厂房"_s, u"仓库"_s, u"办公楼"_s, u"职工宿舍"_s},
     {u"钢结构单层"_s, u"砖混结构四层"_s, u"框架结构六层"_s},
     30,
     400000,
     6000000,
     u"0.05"_s},
    {u"02"_s,
     u"机器设备"_s,
     {u"数控车床"_s, u"立式铣床"_s, u"空压机"_s, u"激光切割机"_s, u"注塑机"_s},
     {u"CK6150"_s, u"X5032"_s, u"GA37"_s, u"GF-3015"_s, u"HTF-250"_s},
     10,
     30000,
     600000,
     u"0.05"_s},
    {u"03"_s,
     u"运输设备"_s,
     {u"厢式货车"_s, u"小型客车"_s, u"电动叉车"_s},
     {u"解放J6 4.2米"_s, u"别克GL8"_s, u"杭叉CPD20"_s},
     8,
     50000,
     320000,
     u"0.04"_s},
    {u"04"_s,
     u"电子设备"_s,
     {u"笔记本电脑"_s, u"台式电脑"_s, u"服务器"_s, u"交换机"_s},
     {u"ThinkPad T14"_s, u"OptiPlex 7090"_s, u"戴尔R740"_s, u"华为S5735"_s},
     5,
     3000,
     60000,
     u"0.05"_s},
    {u"05"_s,
     u"办公设备"_s,
     {u"激光打印机"_s, u"复印机"_s, u"投影仪"_s, u"碎纸机"_s},
     {u"惠普M405dn"_s, u"理光MP2014"_s, u"爱普生CB-X06"_s, u"得力9901"_s},
     5,
     800,
     25000,
     u"0.05"_s},
    {u"06"_s,
     u"家具用具"_s,
     {u"会议桌"_s, u"办公椅"_s, u"文件柜"_s, u"接待沙发"_s},
     {u"3.6米实木"_s, u"网布转椅"_s, u"四门钢制"_s, u"三人位皮质"_s},
     10,
     300,
     18000,
     u"0.05"_s},
};

// Each department charges its depreciation to one expense category.
struct Department {
    QString name;
    QString expense;
};

const Department kDepartments[] = {
    {u"行政部"_s, u"管理费用"_s}, {u"财务部"_s, u"管理费用"_s}, {u"人事部"_s, u"管理费用"_s},
    {u"技术部"_s, u"研发费用"_s}, {u"生产部"_s, u"制造费用"_s}, {u"销售部"_s, u"销售费用"_s},
    {u"仓库"_s, u"管理费用"_s},
};

// Weighted as a register tends to be: most cards straight-line.
const QString kMethods[] = {u"平均年限法"_s, u"平均年限法"_s, u"平均年限法"_s,
                            u"年数总和法"_s, u"年数总和法"_s, u"双倍余额递减法"_s};
// Repeats act as weights: 购入 is drawn about three times in seven.
const QString kAcquisitions[] = {u"购入"_s, u"购入"_s,     u"购入"_s, u"自建"_s,
                                 u"捐赠"_s, u"融资租入"_s, u"调拨"_s};
const QString kStates[] = {u"在用"_s,   u"在用"_s, u"在用"_s,  u"在用"_s,
                           u"未使用"_s, u"停用"_s, u"维修中"_s};

// Limits how many rows are held in memory at once.
constexpr int kRowsPerInsert = 10000;
constexpr int kMaxMonthsInUse = 240;

// A fixed stream of numbers per asset (splitmix64).
class Draws {
public:
    explicit Draws(quint64 seed) : state_(seed) {}
    quint64 next() {
        quint64 z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Both ends are included: for 1 to 28 the remainder runs from 0 to 27. high must not be below
    // low.
    qint64 between(qint64 low, qint64 high) {
        return low + qint64(next() % quint64(high - low + 1));
    }
    template <typename T, size_t N>
    const T& pick(const T (&values)[N]) {
        return values[next() % N];
    }
    // The list must not be empty, since its size is the divisor.
    const QString& pick(const QStringList& values) {
        return values[qsizetype(next() % values.size())];
    }

private:
    quint64 state_;
};

// The order of the draws is part of the result: a draw added or moved in between shifts the values
// of those after it.
AssetFacts generatedAsset(int index) {
    Draws draw(quint64(index) + 1);
    const Kind& kind = draw.pick(kKinds);
    const Department& department = draw.pick(kDepartments);
    // The position is kept, not just the name, because the model is chosen from it too.
    const qsizetype item = qsizetype(draw.next() % kind.items.size());
    const qint64 cents = draw.between(kind.minCost * 100, kind.maxCost * 100);
    AssetFacts a;
    // Numbers start at 1 and are padded to seven digits: index 0 gives ZC0000001.
    a.number = u"ZC%1"_s.arg(index + 1, 7, 10, QLatin1Char('0'));
    a.name = kind.items[item];
    a.categoryCode = kind.code;
    a.categoryName = kind.name;
    a.model = kind.models[item % kind.models.size()];
    a.department = department.name;
    a.acquisition = draw.pick(kAcquisitions);
    a.location = department.name;
    a.state = draw.pick(kStates);
    a.life = kind.life;
    // Often exceeds the life of short-lived kinds: at 5 years, 61 months or more make a fully
    // depreciated card.
    a.monthsInUse = int(draw.between(0, kMaxMonthsInUse));
    // Stops at 28, a day found in every month, so monthsBefore() never has to shorten it.
    a.startDay = int(draw.between(1, 28));
    a.cost = Decimal{cents}.toString();
    a.method = draw.pick(kMethods);
    a.expense = department.expense;
    a.rate = kind.rate;
    return a;
}

}  // namespace

QVariantList generatedAssetRow(int index, const QDate& asOf) {
    return assetRow(generatedAsset(index), asOf);
}

bool writeGeneratedRegister(RegisterTarget& file, int count, const QDate& asOf) {
    QList<QVariantList> rows;
    // A count of 25000 gives batches of 10000, 10000 and 5000. A count of 0 inserts nothing and
    // succeeds.
    for (int from = 0; from < count; from += kRowsPerInsert) {
        rows.clear();
        for (int i = from; i < std::min(count, from + kRowsPerInsert); ++i)
            rows << generatedAssetRow(i, asOf);
        if (!file.insert(u"固定资产"_s, assetColumns(), rows)) return false;
    }
    return true;
}

}  // namespace pelx
