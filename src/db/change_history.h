#pragma once

#include "db/outcome.h"

#include <QJsonValue>
#include <QList>
#include <QString>

namespace pelx {

class Transaction;

enum class ChangeKind { Added, Changed, Deleted };

// One column of a row changed: its value before and after as the register's
// text, or null; QJsonValue::Undefined where the entry has none (an added row
// has no value before, a deleted one none after).
struct ColumnChange {
    QString column;
    QJsonValue before = QJsonValue::Undefined;
    QJsonValue after = QJsonValue::Undefined;
};

// One row added, changed or deleted, found by its key as text.
struct RowChange {
    QString table;
    QString key;
    ChangeKind kind = ChangeKind::Changed;
    QList<ColumnChange> columns;
};

// What a password column's entry says: its values are never recorded.
ColumnChange passwordChange(const QString& column);

// 增加, 修改 or 删除.
QString changeKindText(ChangeKind kind);

// The entry's content: a compact JSON array of {"列", "原值", "新值"}.
QString changeContent(const QList<ColumnChange>& columns);

// Records `changes` in the change history (操作日志) inside the transaction that
// made them, so that they are committed or rolled back with them, for the
// transaction's history account and the window named (none: NULL). Nothing is
// recorded while the transaction has no history account.
Result recordChanges(Transaction& transaction, const QString& window,
                     const QList<RowChange>& changes);

}  // namespace pelx
