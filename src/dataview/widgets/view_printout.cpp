/*
 * Gathers the data of a view and picks the kind of pages that paint it, owning both for as long as
 * the printout lives.
 */
#include "dataview/widgets/view_printout.h"

#include "dataview/core/data_store.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/column_widths.h"
#include "dataview/widgets/page_sequence.h"
#include "dataview/widgets/report_pages.h"
#include "dataview/widgets/table_pages.h"

namespace pelx {

// The table is built on the report and the pages read both, so the members' order matters: the
// report is made first and the pages are destroyed first.
ViewPrintout::ViewPrintout(const DataStore& store, const ShownRows& shown, const QString& title,
                           std::unique_ptr<PrintPages> after)
    : report_(store),
      table_(store, report_, shown.order(), rememberedColumnWidths(store.definition().name)) {
    report_.followShownRows(shown);
    if (store.definition().layout == Layout::Grouped)
        pages_ = std::make_unique<ReportPages>(report_, table_.reportColumns());
    else
        pages_ = std::make_unique<TablePages>(table_, title);
    // The view's pages move into the sequence, which then takes their place.
    if (after) pages_ = std::make_unique<PageSequence>(std::move(pages_), std::move(after));
}

ViewPrintout::~ViewPrintout() = default;

}  // namespace pelx
