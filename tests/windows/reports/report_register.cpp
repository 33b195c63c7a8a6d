/*
 * Fills the asset table for the report tests in one transaction. Fields a card leaves unset become
 * typed nulls through the two helpers, and add binds the values to a single insert statement for
 * each card.
 */
#include "report_register.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace pelx::test {
namespace {

Param text(const std::optional<QString>& value) {
    return {ValueType::Char, value ? QVariant(*value) : QVariant()};
}

Param amount(const std::optional<double>& value) {
    return {ValueType::Decimal,
            value ? QVariant::fromValue(Decimal::fromDouble(*value)) : QVariant()};
}

}  // namespace

bool ReportRegister::add(const QList<Asset>& assets) {
    Transaction& sqlca = fixture_.db().sqlca();
    const QString sql =
        u"INSERT INTO \"固定资产\" (\"固定资产编号\", \"部门名称\", \"折旧费用类别\", "
        "\"使用年限\", \"开始使用日期\", \"原值\", \"折旧率\", \"折旧方法\", "
        "\"已掉累计折旧额\", \"尚可计提掉额\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    for (const Asset& a : assets) {
        // The placeholders are filled by position, so this order must match the column list above.
        const QList<Param> params{
            text(a.code),
            text(a.department),
            text(a.category),
            {ValueType::Long, a.life ? QVariant(*a.life) : QVariant()},
            {ValueType::Date, a.start.isValid() ? QVariant(a.start) : QVariant()},
            amount(a.value),
            amount(a.rate),
            text(a.method),
            amount(a.storedAccumulated),
            amount(a.storedThisMonth)};
        if (sqlca.execute(sql, params) != 0) {
            qWarning("%s", qPrintable(sqlca.sqlErrText()));
            // Takes back the cards already inserted, so a failed add leaves none of its list in
            // the register.
            sqlca.rollback();
            return false;
        }
    }
    return sqlca.commit() == 0;
}

}  // namespace pelx::test
