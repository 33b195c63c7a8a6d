/*
 * Writes a fresh database file into the test's own temporary directory, connects to it and offers
 * short ways to read it back. A failure in either step leaves its reason in error_, which has to
 * be checked before the connection is used.
 */
#include "register_fixture.h"

using namespace Qt::StringLiterals;

namespace pelx::test {

DatabaseOptions RegisterFixture::options(bool demo) {
    DatabaseOptions o;
    o.adminPassword = adminPassword();
    o.demo = demo;
    // The operator's password is filled in only for a demo database.
    if (demo) o.operatorPassword = operatorPassword();
    return o;
}

RegisterFixture::RegisterFixture(bool demo)
    : file_(environment_.filePath(u"pelx.db"_s)), sqlca_(std::make_unique<Transaction>()) {
    // When the file cannot be written, sqlca_ exists but is never connected.
    if (!writeDatabase(file_, options(demo), &error_)) return;
    sqlca_->dbms = u"ODBC"_s;
    sqlca_->autoCommit = false;
    sqlca_->dbParm = u"ConnectString='%1'"_s.arg(TestEnvironment::connectString(file_));
    if (sqlca_->connect() != 0) error_ = sqlca_->sqlErrText();
}

QList<Row> RegisterFixture::rows(const QString& sql, const QList<ValueType>& columns,
                                 const QList<Param>& params) {
    QList<Row> result;
    sqlca_->select(sql, params, columns, result);
    return result;
}

QStringList RegisterFixture::texts(const QString& sql) {
    QStringList result;
    // Only the first column of each row is read, as text.
    for (const Row& row : rows(sql, {ValueType::Char})) result << row.value(0).toString();
    return result;
}

}  // namespace pelx::test
