#pragma once

#include "dataview/core/view_definition.h"
#include "db/outcome.h"

#include <QList>
#include <QString>

namespace pelx {

// The answer to describe(): "#3.Name", "col.Tag", "col.Coltype", "col.Protect",
// "col_t.text", "DataView.Column.Count". Attribute names are case-insensitive,
// column names exact; anything unknown gives "!". `protect` holds one flag per column.
QString describeView(const ViewDef& view, const QList<bool>& protect, const QString& request);

struct ProtectChange {
    int column = 0;  // 0-based
    bool protect = false;
};

// Reads a modify() request "col.protect=1" / "col.protect=0"; why not when it
// names no column, another attribute or another value.
Expected<ProtectChange> parseModify(const ViewDef& view, const QString& request);

}  // namespace pelx
