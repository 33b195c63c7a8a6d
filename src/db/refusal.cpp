#include "db/refusal.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// SQLite's primary result codes, as its ODBC driver reports them as native codes
// (an extended code carries the primary one in its low byte).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteConstraint = 19;

// PostgreSQL's SQLSTATEs.
const QString kUniqueViolation = u"23505"_s;
const QString kLockNotAvailable = u"55P03"_s;
// The connection could not be made, was lost, or the server is shutting down
// (08002 is the SQLite driver's "connection already in use").
const QStringList kUnreachable = {u"08001"_s, u"08003"_s, u"08004"_s, u"08006"_s,
                                  u"08S01"_s, u"57P01"_s, u"57P02"_s, u"57P03"_s};

bool fromSqlite(const Failure& failure) {
    return failure.reason.contains(u"[SQLite]"_s);
}

bool isBusy(const Failure& failure) {
    const int code = failure.nativeCode & 0xff;
    if (fromSqlite(failure) && (code == kSqliteBusy || code == kSqliteLocked)) return true;
    // A failed commit leaves SQLite's words without its code.
    return failure.reason.contains(u"database is locked"_s) ||
           failure.reason.contains(u"database table is locked"_s) ||
           failure.sqlState == kLockNotAvailable;
}

// SQLite says "UNIQUE constraint failed: table.column"; before 3.8.2 it said
// "column ... is not unique" or "PRIMARY KEY must be unique".
bool isDuplicateKey(const Failure& failure) {
    if (failure.sqlState == kUniqueViolation) return true;
    if (!fromSqlite(failure) || (failure.nativeCode & 0xff) != kSqliteConstraint) return false;
    return failure.reason.contains(u"UNIQUE constraint failed"_s) ||
           failure.reason.contains(u"is not unique"_s) ||
           failure.reason.contains(u"PRIMARY KEY must be unique"_s);
}

}  // namespace

Refusal refusalOf(const Failure& failure) {
    if (isBusy(failure)) return Refusal::Busy;
    if (isDuplicateKey(failure)) return Refusal::DuplicateKey;
    if (kUnreachable.contains(failure.sqlState)) return Refusal::Unreachable;
    return Refusal::Other;
}

QString refusalWords(const Failure& failure) {
    switch (refusalOf(failure)) {
        case Refusal::Busy:
            return u"数据库正被其他程序使用，请稍后再试"_s;
        case Refusal::Unreachable:
            return u"与数据库服务器的连接已断开，请稍后再试"_s;
        default:
            return QString();
    }
}

QString explainFailure(const Failure& failure) {
    const QString words = refusalWords(failure);
    if (words.isEmpty()) return failure.reason;
    return words + u'\n' + failure.reason;
}

QString connectAgainQuestion(const Failure& failure) {
    return u"与数据库服务器的连接已断开，重新连接未成功：\n"_s + failure.reason.trimmed() +
           u"\n是否再次连接？"_s;
}

QString duplicateKeyWords(const QString& label, const QString& value) {
    return u"%1“%2”已经存在"_s.arg(label, value);
}

}  // namespace pelx
