/*
 * Decides whether an ODBC call succeeded and, if not, gathers the reason into an Error. check goes
 * by the return code first and then walks the handle's diagnostic records from number 1 until
 * readRecord finds no more. The next ODBC call on the same handle discards those records, so check
 * has to come directly after the call it judges.
 */
#include "db/odbc/error.h"

#include <sqlext.h>

#include <QByteArray>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace pelx::odbc {
namespace {

// Reads record `number`; a text longer than the buffer is read again whole.
bool readRecord(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT number, Diagnostic& out) {
    SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLINTEGER native = 0;
    QByteArray text(512, '\0');
    SQLSMALLINT length = 0;
    SQLRETURN rc =
        SQLGetDiagRec(handleType, handle, number, state, &native,
                      reinterpret_cast<SQLCHAR*>(text.data()), SQLSMALLINT(text.size()), &length);
    // The reported length leaves out the terminating zero, so a text of exactly 512 bytes is
    // already cut in the 512-byte buffer and is read again into 513.
    if (rc == SQL_SUCCESS_WITH_INFO && length >= text.size()) {
        text.resize(length + 1);
        rc = SQLGetDiagRec(handleType, handle, number, state, &native,
                           reinterpret_cast<SQLCHAR*>(text.data()), SQLSMALLINT(text.size()),
                           &length);
    }
    if (!SQL_SUCCEEDED(rc)) return false;
    out.sqlState = QString::fromLatin1(reinterpret_cast<const char*>(state));
    out.nativeCode = int(native);
    out.text = QString::fromUtf8(text.constData(), qMin<qsizetype>(length, text.size() - 1));
    return true;
}

}  // namespace

Error Error::ofText(const QString& text) {
    return Error{{Diagnostic{u"HY000"_s, 0, text}}};
}

QString Error::text() const {
    QStringList lines;
    for (const Diagnostic& d : diagnostics) lines << d.text;
    return lines.join(u'\n');
}

int Error::nativeCode() const {
    // An Error without records answers 0, the same code that ofText gives.
    return diagnostics.isEmpty() ? 0 : diagnostics.first().nativeCode;
}

QString Error::sqlState() const {
    return diagnostics.isEmpty() ? QString() : diagnostics.first().sqlState;
}

bool check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle, Error& error) {
    if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) return true;
    // The loop below appends, so records of an earlier failure must go first.
    error = Error{};
    // An invalid handle has no records to read, so the text is made here.
    if (rc == SQL_INVALID_HANDLE) {
        error = Error::ofText(u"ODBC call on an invalid handle"_s);
        return false;
    }
    Diagnostic record;
    for (SQLSMALLINT n = 1; readRecord(handleType, handle, n, record); ++n)
        error.diagnostics << record;
    if (error.diagnostics.isEmpty())
        error = Error::ofText(u"ODBC call failed with return code %1 and no diagnostic"_s.arg(rc));
    return false;
}

}  // namespace pelx::odbc
