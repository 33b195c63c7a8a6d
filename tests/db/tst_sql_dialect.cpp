// The statements by which a change or deletion finds its row, in each product's
// words for a comparison that also matches NULL: SQLite runs them in every other
// test; PostgreSQL's are checked here as text.
#include "db/sql_dialect.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;

namespace {

const QList<ComparedColumn> kCompared = {{u"名称"_s, ValueType::Char},
                                         {u"年限"_s, ValueType::Long},
                                         {u"原值"_s, ValueType::Decimal},
                                         {u"日期"_s, ValueType::Date}};

}  // namespace

class TstSqlDialect : public QObject {
    Q_OBJECT
private slots:
    void rowFoundByItsValues_data();
    void rowFoundByItsValues();
};

void TstSqlDialect::rowFoundByItsValues_data() {
    QTest::addColumn<QString>("dbms");
    QTest::addColumn<QString>("conditions");
    QTest::newRow("SQLite") << u"SQLite"_s
                            << u"\"名称\" IS ? AND \"年限\" IS ? AND round(\"原值\", 2) IS "
                               u"round(?, 2) AND date(\"日期\") IS date(?)"_s;
    QTest::newRow("PostgreSQL")
        << u"PostgreSQL 15.5"_s
        << u"\"名称\" IS NOT DISTINCT FROM ? AND \"年限\" IS NOT DISTINCT FROM ? AND \"原值\" "
           u"IS NOT DISTINCT FROM ? AND \"日期\" IS NOT DISTINCT FROM ?"_s;
}

void TstSqlDialect::rowFoundByItsValues() {
    QFETCH(QString, dbms);
    QFETCH(QString, conditions);
    const auto dialect = SqlDialect::forDbms(dbms);
    QCOMPARE(
        dialect->update(u"资产"_s, {u"名称"_s, u"原值"_s}, u"编号"_s, kCompared),
        u"UPDATE \"资产\" SET \"名称\" = ?, \"原值\" = ? WHERE \"编号\" = ? AND "_s + conditions);
    QCOMPARE(dialect->remove(u"资产"_s, u"编号"_s, kCompared),
             u"DELETE FROM \"资产\" WHERE \"编号\" = ? AND "_s + conditions);
    QCOMPARE(dialect->remove(u"类别编号"_s, u"类别编号"_s, {}),
             u"DELETE FROM \"类别编号\" WHERE \"类别编号\" = ?"_s);
}

QTEST_MAIN(TstSqlDialect)
#include "tst_sql_dialect.moc"
