#pragma once

#include <sql.h>

#include <QList>
#include <QString>

namespace pelx::odbc {

// One diagnostic record of an ODBC handle.
struct Diagnostic {
    QString sqlState;
    int nativeCode = 0;
    QString text;
};

// Why a call failed: every diagnostic record the driver left, in its order.
struct Error {
    QList<Diagnostic> diagnostics;

    // An error of this layer's own, not the driver's (state HY000, native code 0).
    static Error ofText(const QString& text);

    // The records' texts as the driver wrote them, one per line.
    QString text() const;
    // The native code and the SQLSTATE of the first record.
    int nativeCode() const;
    QString sqlState() const;
};

// The one checked path for every ODBC call: SQL_SUCCESS, SQL_SUCCESS_WITH_INFO and
// SQL_NO_DATA pass; any other return code fills `error` with all diagnostic
// records of `handle` and returns false.
bool check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle, Error& error);

}  // namespace pelx::odbc
