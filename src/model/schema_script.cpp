#include "model/schema_script.h"

#include <QFile>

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

}  // namespace pelx
