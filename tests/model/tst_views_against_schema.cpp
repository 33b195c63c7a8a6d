/*
 * Holds the view catalog against the database schema, once in a live SQLite register and once in
 * the text of the creation scripts. initTestCase builds one RegisterFixture, which the retrieval
 * and column type tests share and query for each retrieving view. The script tests need no
 * database: declaredColumns reads table and column names out of the text. A view column that no
 * longer fits its table shows up here.
 */
#include "dataview/core/retrieval.h"
#include "model/schema_script.h"
#include "model/view_catalog.h"
#include "register_fixture.h"

#include <QMap>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;
using pelx::ColumnDef;
using pelx::Row;
using pelx::SumColumn;
using pelx::ValueType;
using pelx::ViewDef;
using pelx::test::RegisterFixture;

namespace {

// Table name -> its columns in order, as each CREATE TABLE of a script declares them.
QMap<QString, QStringList> declaredColumns(const QString& script) {
    // The body runs up to the next semicolon, so no semicolon may stand inside a table's
    // declaration. Brackets as in char(50) do no harm.
    static const QRegularExpression table(u"CREATE TABLE \"([^\"]+)\" \\(([^;]*)\\);"_s);
    // With the multiline option ^ matches at each line, and only a line that begins with a quoted
    // name counts as a column; a line that begins with a keyword is passed over.
    static const QRegularExpression column(u"^\\s*\"([^\"]+)\""_s,
                                           QRegularExpression::MultilineOption);
    QMap<QString, QStringList> tables;
    for (const QRegularExpressionMatch& t : table.globalMatch(script))
        for (const QRegularExpressionMatch& c : column.globalMatch(t.captured(2)))
            tables[t.captured(1)] << c.captured(1);
    return tables;
}

// The declared SQLite types that hold each view type. The change history's
// texts are wider, and its time is read as its text.
bool holds(const QString& declared, const ColumnDef& column, const QString& table) {
    if (table == pelx::historyTable() && column.type == ValueType::Char)
        return QStringList{u"char(50)"_s, u"varchar(50)"_s, u"varchar(255)"_s, u"TEXT"_s,
                           u"datetime"_s}
            .contains(declared);
    switch (column.type) {
        case ValueType::Char:
            // A column stored as a hash may also be varchar(255); other texts have to be char(50)
            // exactly.
            return declared == u"char(50)"_s ||
                   (column.storedAsHash && declared == u"varchar(255)"_s);
        case ValueType::Long:
            return declared == u"INTEGER"_s;
        case ValueType::Decimal:
            return declared == u"decimal(18,2)"_s;
        case ValueType::Date:
            return declared == u"date"_s;
    }
    // Reached when the type is none of the four above.
    return false;
}

// The table column that a view column reads: itself, or the column it sums.
QString sourceOf(const ViewDef& view, const QString& column) {
    // A grouped view names its sums itself, so the schema knows only the source column. A name
    // that is no sum is returned unchanged.
    for (const SumColumn& sum : view.groupedSums.sums)
        if (sum.name == column) return sum.source;
    return column;
}

}  // namespace

class TstViewsAgainstSchema : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Releases the register after the last test instead of at the destruction of the test object.
    void cleanupTestCase() { register_.reset(); }

    void everyRetrievalRuns_data() { retrievingViews(); }
    void everyRetrievalRuns();
    void columnTypesMatchTheSchema_data() { retrievingViews(); }
    void columnTypesMatchTheSchema();
    void bothScriptsDeclareTheSameTables();
    void unknownProductHasNoScript();
    void historyStatementsCreateItsTableAndIndexes_data();
    void historyStatementsCreateItsTableAndIndexes();

private:
    static void retrievingViews();

    std::unique_ptr<RegisterFixture> register_;
};

void TstViewsAgainstSchema::initTestCase() {
    // Built here and not in a constructor, so that a failure is reported by QtTest and ends the
    // run before the other tests use it.
    register_ = std::make_unique<RegisterFixture>();
    QVERIFY2(register_->isReady(), qPrintable(register_->error()));
    // The register is written with an empty change history.
    pelx::Transaction& sqlca = register_->sqlca();
    // everyRetrievalRuns demands at least one row from each view, so the history needs this entry.
    QVERIFY2(sqlca.execute(u"INSERT INTO \"操作日志\" (\"时间\", \"帐号\", \"表名\", \"键值\", "
                           u"\"操作\") VALUES ('2027-01-02 03:04:05', 'admin', '固定资产', "
                           u"'ZC0001', '删除')"_s,
                           {}) == 0 &&
                 sqlca.commit() == 0,
             qPrintable(sqlca.sqlErrText()));
}

void TstViewsAgainstSchema::retrievingViews() {
    QTest::addColumn<QString>("name");
    // One list for both data slots; a view that retrieves nothing has no statement to run.
    for (const ViewDef& view : pelx::allViews())
        if (view.retrieves) QTest::newRow(qPrintable(view.name)) << view.name;
}

// Through the program's own transaction object, so that a misspelt table or column
// fails here and not in a window.
void TstViewsAgainstSchema::everyRetrievalRuns() {
    QFETCH(QString, name);
    const ViewDef& view = *pelx::findView(name);
    pelx::Transaction& sqlca = register_->sqlca();
    QList<Row> rows;
    const QString sql = pelx::retrievalSql(view, sqlca.dialect());
    const QList<ValueType> types = pelx::retrievedTypes(view);
    // select returns 0 on success; otherwise the text of the database error becomes the message.
    QVERIFY2(sqlca.select(sql, {}, types, rows) == 0, qPrintable(sqlca.sqlErrText()));
    QVERIFY2(!rows.isEmpty(), qPrintable(sql));
    // Each row must hold as many values as the view announces types, or values would land in the
    // wrong columns.
    for (const Row& row : rows) QCOMPARE(row.size(), types.size());
}

// SQLite reads a quoted name that is no column as a string literal, so a misspelt
// column passes the retrieval; here it has no declared type.
void TstViewsAgainstSchema::columnTypesMatchTheSchema() {
    QFETCH(QString, name);
    const ViewDef& view = *pelx::findView(name);
    QMap<QString, QString> declared;
    // The table name is bound as a parameter. For an unknown table the query gives no rows, which
    // the check below catches.
    for (const Row& r :
         register_->rows(u"SELECT name, type FROM pragma_table_info(?)"_s,
                         {ValueType::Char, ValueType::Char}, {{ValueType::Char, view.table}}))
        declared.insert(r.at(0).toString(), r.at(1).toString());
    QVERIFY2(!declared.isEmpty(), qPrintable(register_->sqlca().sqlErrText()));
    for (const ColumnDef& column : view.columns) {
        // A computed field has no column in the table.
        if (column.computed) continue;
        const QString source = sourceOf(view, column.name);
        // A misspelt column is not in the map, so its declared type is empty, and holds() refuses
        // that for each value type.
        QVERIFY2(holds(declared.value(source), column, view.table),
                 qPrintable(column.name + u": "_s + declared.value(source)));
    }
}

void TstViewsAgainstSchema::bothScriptsDeclareTheSameTables() {
    const QMap<QString, QStringList> sqlite = declaredColumns(pelx::schemaScript(u"SQLite"_s));
    const QMap<QString, QStringList> postgres =
        declaredColumns(pelx::schemaScript(u"PostgreSQL"_s));
    QCOMPARE(sqlite.size(), 14);
    // The keys of a QMap come sorted, so the expected names are sorted too.
    QCOMPARE(QStringList(sqlite.keys()), [] {
        QStringList tables = pelx::schemaTables() << pelx::historyTable();
        tables.sort();
        return tables;
    }());
    // Compares table names and column names with their order; the declared types may differ
    // between the products.
    QCOMPARE(postgres, sqlite);
    QCOMPARE(sqlite.value(u"固定资产"_s).size(), 20);
    QCOMPARE(sqlite.value(u"使用状态"_s), QStringList{u"使用状况"_s});
}

void TstViewsAgainstSchema::historyStatementsCreateItsTableAndIndexes_data() {
    QTest::addColumn<QString>("product");
    QTest::newRow("SQLite") << u"SQLite"_s;
    QTest::newRow("PostgreSQL") << u"PostgreSQL"_s;
}

void TstViewsAgainstSchema::historyStatementsCreateItsTableAndIndexes() {
    QFETCH(QString, product);
    const QStringList statements = pelx::historyStatements(product);
    // One statement for the table and two for its indexes.
    QCOMPARE(statements.size(), 3);
    QVERIFY(statements.at(0).startsWith(u"CREATE TABLE \"操作日志\" ("_s));
    QVERIFY(!statements.at(0).contains(u"--"_s));
    for (const QString& index : statements.sliced(1))
        QVERIFY(index.startsWith(u"CREATE INDEX"_s) && index.contains(u"ON \"操作日志\""_s));
    // The statement comes without its closing semicolon, which the pattern in declaredColumns
    // needs, so it is added here.
    QCOMPARE(declaredColumns(statements.at(0) + u';').value(u"操作日志"_s),
             QStringList({u"编号"_s, u"时间"_s, u"帐号"_s, u"窗口"_s, u"表名"_s, u"键值"_s,
                          u"操作"_s, u"内容"_s}));
}

void TstViewsAgainstSchema::unknownProductHasNoScript() {
    QVERIFY(pelx::schemaScript(u"Oracle"_s).isEmpty());
    // The product name is matched with its case; an unknown one gives an empty script.
    QVERIFY(pelx::schemaScript(u"sqlite"_s).isEmpty());
}

QTEST_GUILESS_MAIN(TstViewsAgainstSchema)
#include "tst_views_against_schema.moc"
