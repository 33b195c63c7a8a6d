/*
 * Turns row changes into rows of the history table, written through the transaction that the
 * caller passes in. recordChanges() binds six parameters per change, taking the operation's text
 * from changeKindText() and the JSON from changeContent(), and sends them in blocks that keep
 * within the parameter limit. A failure ends the work at once; blocks already run stay in the
 * transaction, so undoing them is up to whoever ends it.
 */
#include "db/change_history.h"

#include "db/transaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kTable = u"操作日志"_s;
const QStringList kColumns = {u"帐号"_s, u"窗口"_s, u"表名"_s, u"键值"_s, u"操作"_s, u"内容"_s};

// Entries per statement: within the fewest bound parameters a statement may have
// in the products the register runs on (999, SQLite before 3.32).
constexpr qsizetype kEntriesPerStatement = 999 / 6;

}  // namespace

// With no value before, changeContent() leaves "原值" out, and the fixed text stands as "新值": the
// entry shows that the column changed and nothing of its values.
ColumnChange passwordChange(const QString& column) {
    return ColumnChange{column, QJsonValue::Undefined, u"已修改"_s};
}

QString changeKindText(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::Added:
            return u"增加"_s;
        case ChangeKind::Changed:
            return u"修改"_s;
        // Deleted leaves the switch for the return below it, so a kind added to the enum without a
        // case of its own would also read as 删除.
        case ChangeKind::Deleted:
            break;
    }
    return u"删除"_s;
}

QString changeContent(const QList<ColumnChange>& columns) {
    QJsonArray entries;
    for (const ColumnChange& change : columns) {
        QJsonObject entry{{u"列"_s, change.column}};
        // Undefined omits the member, while a JSON null is written as null, which keeps "no such
        // value" apart from "the value was NULL".
        if (!change.before.isUndefined()) entry.insert(u"原值"_s, change.before);
        if (!change.after.isUndefined()) entry.insert(u"新值"_s, change.after);
        entries.append(entry);
    }
    return QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

Result recordChanges(Transaction& transaction, const QString& window,
                     const QList<RowChange>& changes) {
    if (transaction.historyAccount.isEmpty()) return {};
    // An invalid QVariant stands for NULL, so a change made outside a named window does not get an
    // empty string.
    const QVariant windowValue = window.isEmpty() ? QVariant() : QVariant(window);
    // With 999 / 6 = 166 entries a statement binds at most 996 parameters; 400 changes go out as
    // 166, 166 and 68. An empty list runs no statement.
    for (qsizetype from = 0; from < changes.size(); from += kEntriesPerStatement) {
        const qsizetype count = qMin(kEntriesPerStatement, changes.size() - from);
        QList<Param> params;
        params.reserve(count * kColumns.size());
        for (qsizetype i = from; i < from + count; ++i) {
            const RowChange& change = changes.at(i);
            // The order must follow kColumns, since the parameters are matched by position. The
            // time column, named apart in the insertStamped() call, has no parameter here.
            params << Param{ValueType::Char, transaction.historyAccount}
                   << Param{ValueType::Char, windowValue} << Param{ValueType::Char, change.table}
                   << Param{ValueType::Char, change.key}
                   << Param{ValueType::Char, changeKindText(change.kind)}
                   << Param{ValueType::Char, changeContent(change.columns)};
        }
        const QString sql =
            transaction.dialect().insertStamped(kTable, u"时间"_s, kColumns, int(count));
        if (const Expected<qint64> done = transaction.run(sql, params); !done) {
            Failure failure = done.failure();
            failure.reason = u"不能写入操作日志：%1"_s.arg(failure.reason);
            return failure;
        }
    }
    return {};
}

}  // namespace pelx
