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

}  // namespace pelx
