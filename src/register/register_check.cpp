#include "register/register_check.h"

#include "model/schema_script.h"
#include "register/sqlite_connection.h"

#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

Failure damaged(const QString& file, const QString& what) {
    return Failure{u"数据库文件 %1 已损坏：%2"_s.arg(file, what), SQLITE_CORRUPT};
}

// The check's own report: "ok", or up to a hundred lines naming the damage.
Result runCheck(SqliteConnection& db, const QString& file, CheckDepth depth) {
    const QString pragma =
        depth == CheckDepth::Quick ? u"PRAGMA quick_check"_s : u"PRAGMA integrity_check"_s;
    Expected<QStringList> report = db.texts(pragma);
    if (!report) {
        Failure f = report.failure();
        if (isDamaged(f)) return damaged(file, f.reason);
        f.reason = u"不能读取数据库文件 %1：%2"_s.arg(file, f.reason);
        return f;
    }
    // A sound file gives exactly one row, "ok". Of a longer report only the first five lines go
    // into the message.
    if (report->size() == 1 && report->first() == u"ok"_s) return {};
    return damaged(file, report->mid(0, 5).join(u"；"_s));
}

Expected<qint64> rowCount(SqliteConnection& db, const QString& file, const QString& table) {
    QString quoted = table;
    // Inside a quoted identifier a double quote is written twice: a"b becomes "a""b".
    quoted.replace(u'"', u"\"\""_s);
    Expected<QStringList> count = db.texts(u"SELECT count(*) FROM \"%1\""_s.arg(quoted));
    if (!count) {
        Failure f = count.failure();
        f.reason = isDamaged(f) ? damaged(file, f.reason).reason
                                : u"不能读取数据库文件 %1：%2"_s.arg(file, f.reason);
        return f;
    }
    return count->value(0).toLongLong();
}

Result openFile(SqliteConnection& db, const QString& file, int timeoutMilliseconds) {
    // Tested before opening, so a missing path or a directory gets its own message and no SQLite
    // code.
    if (!QFileInfo(file).isFile()) return Failure{u"没有数据库文件 %1"_s.arg(file)};
    if (Result opened = db.open(file, SqliteConnection::ReadOnly, timeoutMilliseconds); !opened) {
        Failure f = opened.failure();
        f.reason = u"不能打开数据库文件 %1：%2"_s.arg(file, f.reason);
        return f;
    }
    return {};
}

}  // namespace

bool isDamaged(const Failure& failure) {
    // An extended code keeps the primary code in its low byte: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff is 11, SQLITE_CORRUPT.
    return (failure.nativeCode & 0xff) == SQLITE_CORRUPT;
}

Result checkDatabaseFile(const QString& file, CheckDepth depth, int timeoutMilliseconds) {
    SqliteConnection db;
    if (Result opened = openFile(db, file, timeoutMilliseconds); !opened) return opened;
    return runCheck(db, file, depth);
}

Expected<RegisterContents> checkRegisterFile(const QString& file, int timeoutMilliseconds) {
    SqliteConnection db;
    if (Result opened = openFile(db, file, timeoutMilliseconds); !opened) return opened.failure();
    // One read transaction: the check and the counts see one state of the file.
    if (Result begun = db.execute(u"BEGIN"_s); !begun) return begun.failure();
    // Runs before the tables are looked for, so a damaged file is reported as damaged and not as
    // one that lacks tables.
    if (Result checked = runCheck(db, file, CheckDepth::Full); !checked) return checked.failure();
    Expected<QStringList> present =
        db.texts(u"SELECT name FROM sqlite_schema WHERE type = 'table'"_s);
    if (!present) return damaged(file, present.error());
    RegisterContents contents;
    QStringList missing;
    for (const QString& table : schemaTables())
        if (!present->contains(table)) missing << table;
    if (!missing.isEmpty())
        return Failure{u"%1 不是固定资产数据库：缺少数据表：%2"_s.arg(file, missing.join(u"、"_s))};
    for (const QString& table : schemaTables()) {
        Expected<qint64> count = rowCount(db, file, table);
        if (!count) return count.failure();
        contents.rows.append({table, *count});
    }
    contents.bytes = QFileInfo(file).size();
    return contents;
}

}  // namespace pelx
