/*
 * Writes a fixed set of sample assets, employees, movements and borrowings into a register. The
 * tables below hold ages in months or days instead of dates, and the row builders turn these into
 * dates counted back from asOf, so the sample looks recent whenever it is created.
 * writeDemoRegister() inserts one table after another and stops at the first failure. It opens no
 * transaction, so undoing a partial write is up to the caller.
 */
#include "register/demo_register.h"

#include "db/value_type.h"
#include "register/asset_rows.h"
#include "register/register_target.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The three integers are life in years, months in use and starting day: 30, 96, 15 is a 30-year
// life begun on the 15th, 96 months before asOf. ZC0009 shows a fully depreciated card, since 70
// months exceed its 60-month life: it gets 2517.50 accumulated, no months left and a monthly
// amount of 0. State and method are stored as text and do not affect the figures.
const AssetFacts kAssets[] = {
    {u"ZC0001"_s, u"办公楼"_s, u"01"_s, u"房屋及建筑物"_s, u"砖混结构四层"_s, u"行政部"_s,
     u"自建"_s, u"行政部"_s, u"在用"_s, 30, 96, 15, u"2400000.00"_s, u"平均年限法"_s, u"管理费用"_s,
     u"0.05"_s},
    {u"ZC0002"_s, u"数控车床"_s, u"02"_s, u"机器设备"_s, u"CK6150"_s, u"生产部"_s, u"购入"_s,
     u"生产部"_s, u"在用"_s, 10, 40, 8, u"186000.00"_s, u"年数总和法"_s, u"制造费用"_s, u"0.05"_s},
    {u"ZC0003"_s, u"激光切割机"_s, u"02"_s, u"机器设备"_s, u"GF-3015"_s, u"生产部"_s, u"购入"_s,
     u"生产部"_s, u"在用"_s, 10, 18, 20, u"325000.00"_s, u"双倍余额递减法"_s, u"制造费用"_s,
     u"0.05"_s},
    {u"ZC0004"_s, u"厢式货车"_s, u"03"_s, u"运输设备"_s, u"解放J6 4.2米"_s, u"销售部"_s, u"购入"_s,
     u"仓库"_s, u"在用"_s, 8, 30, 3, u"168000.00"_s, u"平均年限法"_s, u"销售费用"_s, u"0.04"_s},
    {u"ZC0005"_s, u"小型客车"_s, u"03"_s, u"运输设备"_s, u"别克GL8"_s, u"行政部"_s, u"购入"_s,
     u"行政部"_s, u"在用"_s, 8, 52, 11, u"235000.00"_s, u"年数总和法"_s, u"管理费用"_s, u"0.04"_s},
    {u"ZC0006"_s, u"服务器"_s, u"04"_s, u"电子设备"_s, u"戴尔R740"_s, u"技术部"_s, u"购入"_s,
     u"技术部"_s, u"在用"_s, 5, 26, 6, u"48600.00"_s, u"平均年限法"_s, u"研发费用"_s, u"0.05"_s},
    {u"ZC0007"_s, u"笔记本电脑"_s, u"04"_s, u"电子设备"_s, u"ThinkPad T14"_s, u"财务部"_s,
     u"购入"_s, u"财务部"_s, u"在用"_s, 4, 14, 1, u"7800.00"_s, u"平均年限法"_s, u"管理费用"_s,
     u"0.05"_s},
    {u"ZC0008"_s, u"笔记本电脑"_s, u"04"_s, u"电子设备"_s, u"ThinkPad T14"_s, u"技术部"_s,
     u"购入"_s, u"技术部"_s, u"在用"_s, 4, 14, 1, u"7800.00"_s, u"平均年限法"_s, u"研发费用"_s,
     u"0.05"_s},
    {u"ZC0009"_s, u"激光打印机"_s, u"05"_s, u"办公设备"_s, u"惠普M405dn"_s, u"人事部"_s, u"购入"_s,
     u"人事部"_s, u"在用"_s, 5, 70, 9, u"2650.00"_s, u"平均年限法"_s, u"管理费用"_s, u"0.05"_s},
    {u"ZC0010"_s, u"投影仪"_s, u"05"_s, u"办公设备"_s, u"爱普生CB-X06"_s, u"销售部"_s, u"捐赠"_s,
     u"销售部"_s, u"未使用"_s, 5, 8, 25, u"4299.00"_s, u"年数总和法"_s, u"销售费用"_s, u"0.05"_s},
    {u"ZC0011"_s, u"会议桌"_s, u"06"_s, u"家具用具"_s, u"3.6米实木"_s, u"行政部"_s, u"购入"_s,
     u"行政部"_s, u"在用"_s, 10, 60, 12, u"12800.00"_s, u"平均年限法"_s, u"管理费用"_s, u"0.05"_s},
    {u"ZC0012"_s, u"空压机"_s, u"02"_s, u"机器设备"_s, u"GA37"_s, u"生产部"_s, u"融资租入"_s,
     u"生产部"_s, u"维修中"_s, 12, 44, 18, u"98000.00"_s, u"平均年限法"_s, u"制造费用"_s,
     u"0.05"_s},
};

struct DemoEmployee {
    QString code;
    QString name;
    // Uses the same department names as the assets, apart from 仓库, which appears there only as a
    // location.
    QString department;
    QString position;
};

const DemoEmployee kEmployees[] = {
    {u"E001"_s, u"张伟"_s, u"行政部"_s, u"行政主管"_s},
    {u"E002"_s, u"王芳"_s, u"财务部"_s, u"会计"_s},
    {u"E003"_s, u"李娜"_s, u"人事部"_s, u"人事专员"_s},
    {u"E004"_s, u"刘洋"_s, u"技术部"_s, u"工程师"_s},
    {u"E005"_s, u"陈静"_s, u"技术部"_s, u"工程师"_s},
    {u"E006"_s, u"杨军"_s, u"生产部"_s, u"车间主任"_s},
    {u"E007"_s, u"赵磊"_s, u"销售部"_s, u"销售经理"_s},
    {u"E008"_s, u"孙丽"_s, u"仓库"_s, u"仓库管理员"_s},
};

// A disposal fills the four 减少 columns; a record without one leaves them empty.
struct DemoMovement {
    QString number;
    // Gives a date on the 10th of that month, used for the record and, if there is a disposal, for
    // 减少日期 too.
    int monthsAgo;
    QString voucher;
    QString asset;
    QString cost;
    int life;
    // Has to add up with net to the cost, as in 16695.00 + 1805.00 = 18500.00. Nothing checks this
    // when the rows are written.
    QString accumulated;
    QString net;
    QString disposalVoucher;
    QString price;
    // Decides whether the record is a disposal: when it is empty, 减少日期 stays null whatever the
    // other disposal fields hold.
    QString reason;
};

// The first three records are disposals. LX0004 leaves the last three fields empty, which gives
// null in all four 减少 columns.
const DemoMovement kMovements[] = {
    {u"LX0001"_s, 26, u"记-0312"_s, u"复印机"_s, u"18500.00"_s, 5, u"16695.00"_s, u"1805.00"_s,
     u"记-0313"_s, u"1200.00"_s, u"出售"_s},
    {u"LX0002"_s, 15, u"记-0587"_s, u"台式电脑"_s, u"5600.00"_s, 4, u"5320.00"_s, u"280.00"_s,
     u"记-0588"_s, u"150.00"_s, u"报废"_s},
    {u"LX0003"_s, 9, u"记-0734"_s, u"轻型货车"_s, u"126000.00"_s, 8, u"119700.00"_s, u"6300.00"_s,
     u"记-0735"_s, u"15000.00"_s, u"出售"_s},
    {u"LX0004"_s,
     2,
     u"记-0916"_s,
     u"电动叉车"_s,
     u"56000.00"_s,
     8,
     u"5320.00"_s,
     u"50680.00"_s,
     {},
     {},
     {}},
};

struct DemoBorrowing {
    // A name, not a code, so it should match an entry of kEmployees.
    QString employee;
    // Matches an asset name in kAssets. A name may stand for several cards, as 笔记本电脑 does for
    // ZC0007 and ZC0008.
    QString item;
    int daysAgo;
    // Kept separately from returnedDaysAgo, so the two must be changed together: 已还 goes with a
    // day count, 未还 with -1.
    QString returned;
    // Must not exceed daysAgo, or the item would come back before it was lent.
    int returnedDaysAgo;  // -1: not returned yet
    QString remark;
};

const DemoBorrowing kBorrowings[] = {
    {u"刘洋"_s, u"笔记本电脑"_s, 60, u"已还"_s, 45, u"出差使用"_s},
    {u"赵磊"_s, u"投影仪"_s, 20, u"已还"_s, 18, u"客户演示"_s},
    {u"陈静"_s, u"笔记本电脑"_s, 10, u"未还"_s, -1, u"项目驻场"_s},
    {u"张伟"_s, u"小型客车"_s, 3, u"未还"_s, -1, u"外出办事"_s},
};

// Unlike the conversion in the asset rows, this one accepts empty text and gives null, which the
// record without a disposal needs for its price. Other text must be a valid decimal, because the
// parsed result is used unchecked.
QVariant money(const QString& text) {
    if (text.isEmpty()) return {};
    return QVariant::fromValue(*Decimal::fromString(text));
}

// Keeps an absent value null instead of storing it as an empty string.
QVariant text(const QString& value) {
    return value.isEmpty() ? QVariant() : QVariant(value);
}

bool writeAssets(RegisterTarget& file, const QDate& asOf) {
    QList<QVariantList> rows;
    for (const AssetFacts& a : kAssets) rows << assetRow(a, asOf);
    return file.insert(u"固定资产"_s, assetColumns(), rows);
}

bool writeEmployees(RegisterTarget& file) {
    QList<QVariantList> rows;
    for (const DemoEmployee& e : kEmployees)
        rows << QVariantList{e.code, e.name, e.department, e.position};
    return file.insert(u"员工信息"_s, {u"编号"_s, u"姓名"_s, u"部门"_s, u"职位"_s}, rows);
}

QVariantList movementRow(const DemoMovement& m, const QDate& asOf) {
    // With asOf 2024-05-03, two months ago gives 2024-03-10.
    const QDate date = monthsBefore(asOf, m.monthsAgo, 10);
    const bool disposed = !m.reason.isEmpty();
    return {m.number,
            date,
            m.voucher,
            m.asset,
            money(m.cost),
            m.life,
            money(m.accumulated),
            money(m.net),
            disposed ? QVariant(date) : QVariant(),
            text(m.disposalVoucher),
            money(m.price),
            text(m.reason)};
}

bool writeMovements(RegisterTarget& file, const QDate& asOf) {
    QList<QVariantList> rows;
    for (const DemoMovement& m : kMovements) rows << movementRow(m, asOf);
    // The names are matched to the values of movementRow() by position, so a column added here
    // needs its value at the same place there.
    return file.insert(u"资产流向"_s,
                       {u"编号"_s, u"日期"_s, u"凭证号"_s, u"资产名称"_s, u"资产原值"_s,
                        u"可使用年限"_s, u"累计折旧"_s, u"资产净值"_s, u"减少日期"_s,
                        u"减少凭证号"_s, u"减少价格"_s, u"减少原因"_s},
                       rows);
}

// With asOf 2024-05-31, the first record is lent on 2024-04-01 (60 days) and returned on
// 2024-04-16 (45 days). A count of 0 would mean returned on asOf itself, so only negative counts
// give a null date.
QVariantList borrowingRow(const DemoBorrowing& b, const QDate& asOf) {
    return {b.employee,
            b.item,
            asOf.addDays(-b.daysAgo),
            b.returned,
            b.returnedDaysAgo < 0 ? QVariant() : QVariant(asOf.addDays(-b.returnedDaysAgo)),
            b.remark};
}

// 编号 is left to the database, as the borrow/return grid leaves it.
bool writeBorrowings(RegisterTarget& file, const QDate& asOf) {
    QList<QVariantList> rows;
    for (const DemoBorrowing& b : kBorrowings) rows << borrowingRow(b, asOf);
    return file.insert(
        u"借还记录"_s,
        {u"员工姓名"_s, u"借用物品"_s, u"借用日期"_s, u"归还"_s, u"归还日期"_s, u"备注"_s}, rows);
}

}  // namespace

bool writeDemoRegister(RegisterTarget& file, const QDate& asOf) {
    // The && chain skips the remaining tables after a failure, so the target's last error still
    // belongs to the insert that failed.
    return writeAssets(file, asOf) && writeEmployees(file) && writeMovements(file, asOf) &&
           writeBorrowings(file, asOf);
}

}  // namespace pelx
