/*
 * Builds the texts of backup and restore from the contents a check found; the row list is shared,
 * so both show the counts alike.
 */
#include "app/register_messages.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace pelx {

QString serverToolsMessage() {
    return u"数据库在服务器上，由服务器自己的工具备份和恢复：备份用 pg_dump，恢复用 pg_restore。"_s;
}

QString rowCounts(const RegisterContents& contents) {
    QStringList counts;
    for (const auto& [table, rows] : contents.rows) counts << table + u' ' + QString::number(rows);
    return counts.join(u"，"_s);
}

QString backupDoneMessage(const QString& file, const RegisterContents& contents) {
    // One arg() call fills all three markers, so "%2" inside a file name stays as it is.
    return u"备份完成\n文件：%1\n大小：%2 字节\n行数：%3"_s.arg(
        file, QString::number(contents.bytes), rowCounts(contents));
}

}  // namespace pelx
