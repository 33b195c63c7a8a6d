/*
 * Owns a connection together with the environment it was allocated from. open() builds the object
 * only after the driver has connected, so the other methods and the destructor can count on a
 * connected handle. Calls pass through handle_.check(), which turns a failing return code into the
 * caller's Error; isDead() alone judges the code itself. The environment is declared before the
 * handle and is therefore destroyed after it, as ODBC requires.
 */
#include "db/odbc/connection.h"

#include <sqlext.h>

#include <QByteArray>

namespace pelx::odbc {

Connection::Connection(std::unique_ptr<Environment> environment, Handle handle)
    : environment_(std::move(environment)), handle_(std::move(handle)) {}

std::unique_ptr<Connection> Connection::open(const QString& connectString, Error& error) {
    std::unique_ptr<Environment> environment = Environment::create(error);
    if (!environment) return nullptr;
    Handle handle;
    if (!Handle::allocate(SQL_HANDLE_DBC, environment->native(), SQL_HANDLE_ENV, handle, error))
        return nullptr;
    QByteArray text = connectString.toUtf8();
    // The length is in bytes of UTF-8, not characters. With SQL_DRIVER_NOPROMPT an incomplete
    // connection string fails instead of opening a dialog.
    const SQLRETURN rc =
        SQLDriverConnect(handle.get(), nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                         SQLSMALLINT(text.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!handle.check(rc, error)) return nullptr;
    return std::unique_ptr<Connection>(new Connection(std::move(environment), std::move(handle)));
}

// The rollback has to come before the disconnect. Its error is dropped, as a destructor has no
// caller to report to.
Connection::~Connection() {
    Error ignored;
    rollback(ignored);
    SQLDisconnect(handle_.get());
}

bool Connection::setAutoCommit(bool on, Error& error) {
    // ODBC takes an integer attribute in the pointer argument itself, hence the cast of the value
    // rather than its address.
    const SQLULEN value = on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    return handle_.check(SQLSetConnectAttr(handle_.get(), SQL_ATTR_AUTOCOMMIT,
                                           reinterpret_cast<SQLPOINTER>(value), SQL_IS_UINTEGER),
                         error);
}

bool Connection::autoCommit(bool& on, Error& error) const {
    // Initialised over its full width, so that a driver that writes only 32 bits leaves no stray
    // upper half. The caller's `on` stays as it was when the query fails.
    SQLULEN value = SQL_AUTOCOMMIT_ON;
    if (!handle_.check(SQLGetConnectAttr(handle_.get(), SQL_ATTR_AUTOCOMMIT, &value, 0, nullptr),
                       error))
        return false;
    on = value == SQL_AUTOCOMMIT_ON;
    return true;
}

bool Connection::isDead() const {
    SQLUINTEGER dead = SQL_CD_FALSE;
    const SQLRETURN rc =
        SQLGetConnectAttr(handle_.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    // A failed query counts as not dead, so false does not prove that the server can be reached.
    return SQL_SUCCEEDED(rc) && dead == SQL_CD_TRUE;
}

bool Connection::commit(Error& error) {
    return endTransaction(SQL_COMMIT, error);
}

bool Connection::rollback(Error& error) {
    return endTransaction(SQL_ROLLBACK, error);
}

bool Connection::endTransaction(SQLSMALLINT completion, Error& error) {
    // Given the connection's handle, SQLEndTran() ends this connection's transaction only, not
    // those of a whole environment.
    return handle_.check(SQLEndTran(SQL_HANDLE_DBC, handle_.get(), completion), error);
}

bool Connection::dbmsName(QString& name, Error& error) const {
    return info(SQL_DBMS_NAME, name, error);
}

bool Connection::databaseName(QString& name, Error& error) const {
    return info(SQL_DATABASE_NAME, name, error);
}

bool Connection::info(SQLUSMALLINT type, QString& text, Error& error) const {
    QByteArray buffer(1024, '\0');
    SQLSMALLINT length = 0;
    if (!handle_.check(
            SQLGetInfo(handle_.get(), type, buffer.data(), SQLSMALLINT(buffer.size()), &length),
            error))
        return false;
    // The driver reports the full length even when it had to cut the text: a length of 2000 is
    // limited to the 1023 bytes that the buffer can hold before its terminating zero.
    text = QString::fromUtf8(buffer.constData(), qMin<qsizetype>(length, buffer.size() - 1));
    return true;
}

}  // namespace pelx::odbc
