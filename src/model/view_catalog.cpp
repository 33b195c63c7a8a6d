/*
 * Joins the views of the separate builders into one list on the first call and searches it by
 * exact name. The list is a function-local static that is never modified, so pointers from
 * findView stay valid while the program runs.
 */
#include "model/view_catalog.h"

#include "model/account_views.h"
#include "model/asset_record_views.h"
#include "model/change_log_view.h"
#include "model/code_table_views.h"
#include "model/drop_down_views.h"
#include "model/login_view.h"
#include "model/report_views.h"

namespace pelx {

const QList<ViewDef>& allViews() {
    static const QList<ViewDef> views = [] {
        QList<ViewDef> all;
        all << codeTableViews() << accountViews() << loginView() << dropDownViews()
            << assetRecordViews() << reportViews() << changeLogView();
        return all;
    }();
    return views;
}

const ViewDef* findView(const QString& name) {
    for (const ViewDef& view : allViews())
        if (view.name == name) return &view;
    return nullptr;
}

ViewLookup viewLookup() {
    return [](const QString& name) { return findView(name); };
}

}  // namespace pelx
