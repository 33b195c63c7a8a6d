#pragma once

#include "dataview/core/data_store.h"
#include "dataview/core/view_definition.h"

#include <QList>
#include <QString>

namespace pelx {

// Every view definition of the register, built once and never changed.
const QList<ViewDef>& allViews();

// The view of that name, nullptr when the register has none.
const ViewDef* findView(const QString& name);

// findView as the data view control asks for drop-down list views.
ViewLookup viewLookup();

}  // namespace pelx
