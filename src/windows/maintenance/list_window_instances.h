#pragma once

#include "ui/window_catalog.h"
#include "windows/maintenance/list_window.h"

#include <QList>

namespace pelx {

// The list maintenance windows of the register: the eight code tables, the
// accounts, the employees, the asset movements and the borrow/return records.
const QList<ListWindowDef>& listWindowInstances();

// The catalogue entry that opens the instance `name`; it must be one of them.
WindowEntry listWindowEntry(const QString& name);

}  // namespace pelx
