/*
 * Sets up a register for a test, either as a file in the test's own directory or as a database on
 * the test server, and runs queries on it. The constructor writes first and connects second, and
 * both steps report into one error text, which isReady() later reads. Queries all go through the
 * single transaction opened there.
 */
#include "register_fixture.h"

using namespace Qt::StringLiterals;

namespace pelx::test {

std::unique_ptr<Transaction> connect(const QString& connectString, QString* error) {
    auto sqlca = std::make_unique<Transaction>();
    sqlca->dbms = u"ODBC"_s;
    sqlca->autoCommit = false;
    sqlca->dbParm = u"ConnectString='%1'"_s.arg(connectString);
    if (sqlca->connect() == 0) return sqlca;
    *error = sqlca->sqlErrText();
    return nullptr;
}

std::unique_ptr<Transaction> connectRegister(const QString& file, QString* error) {
    return connect(TestEnvironment::connectString(file), error);
}

DatabaseOptions RegisterFixture::options(bool demo) {
    DatabaseOptions o;
    o.adminPassword = adminPassword();
    o.demo = demo;
    if (demo) o.operatorPassword = operatorPassword();
    return o;
}

RegisterFixture::RegisterFixture(bool demo) : file_(environment_.filePath(u"pelx.db"_s)) {
    if (onServer()) {
        server_ = std::make_unique<ServerDatabase>();
        error_ = server_->problem();
        // The tests run left to right, so a server problem skips both writing and connecting and
        // its text stays in error_.
        if (error_.isEmpty() &&
            writeServerDatabase(server_->connectString(), options(demo), &error_))
            sqlca_ = connect(server_->connectString(), &error_);
    } else if (writeDatabase(file_, options(demo), &error_)) {
        sqlca_ = connectRegister(file_, &error_);
    }
    // sqlca() dereferences this pointer, so a failed setup still gets an unconnected object. Check
    // isReady() before relying on queries.
    if (!sqlca_) sqlca_ = std::make_unique<Transaction>();
}

QString RegisterFixture::connectString() const {
    return server_ ? server_->connectString() : TestEnvironment::connectString(file_);
}

QList<Row> RegisterFixture::rows(const QString& sql, const QList<ValueType>& columns,
                                 const QList<Param>& params) {
    QList<Row> result;
    sqlca_->select(sql, params, columns, result);
    return result;
}

QStringList RegisterFixture::texts(const QString& sql) {
    QStringList result;
    for (const Row& row : rows(sql, {ValueType::Char})) result << row.value(0).toString();
    return result;
}

}  // namespace pelx::test
