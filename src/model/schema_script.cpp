#include "model/schema_script.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// The resources of a static library are registered only when asked for by name.
static void registerSchemaResource() {
    Q_INIT_RESOURCE(schema);
}

namespace pelx {

QString schemaScript(const QString& dialectName) {
    registerSchemaResource();
    QString file;
    if (dialectName == u"SQLite"_s)
        file = u":/pelx/schema/sqlite.sql"_s;
    else if (dialectName == u"PostgreSQL"_s)
        file = u":/pelx/schema/postgresql.sql"_s;
    else
        return {};
    QFile script(file);
    if (!script.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(script.readAll());
}

QStringList schemaTables() {
    return {u"类别编号"_s, u"类别名称"_s, u"部门名称"_s,   u"增加方式"_s, u"使用状态"_s,
            u"折旧方法"_s, u"减少原因"_s, u"折旧费类别"_s, u"用户管理"_s, u"员工信息"_s,
            u"固定资产"_s, u"资产流向"_s, u"借还记录"_s};
}

QString historyTable() {
    return u"操作日志"_s;
}

// The table is named in its creation and in each of its indexes, and nowhere else.
QStringList historyStatements(const QString& dialectName) {
    const QString quoted = u'"' + historyTable() + u'"';
    QStringList statements;
    for (const QString& statement : scriptStatements(schemaScript(dialectName)))
        if (statement.contains(quoted)) statements << statement;
    return statements;
}

QStringList scriptStatements(const QString& script) {
    static const QRegularExpression comment(u"--[^\n]*"_s);
    static const QRegularExpression end(u";\\s*(\n|$)"_s);
    QString plain = script;
    plain.remove(comment);
    QStringList statements;
    for (const QString& s : plain.split(end, Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty()) statements << s.trimmed();
    return statements;
}

}  // namespace pelx
