#pragma once

#include "dataview/core/output_table.h"
#include "dataview/core/report_data.h"
#include "dataview/widgets/print_pages.h"

#include <QString>

#include <memory>

namespace pelx {

class DataStore;
class ShownRows;

// The pages of a view on paper, read from its rows as they are now, a grid's as
// `shown` orders and filters them (its totals over the rows shown): a grouped
// report in its own layout (ReportPages), a grid or card as a table of its
// columns (TablePages); then the pages of `after`, where there are any.
class ViewPrintout {
public:
    ViewPrintout(const DataStore& store, const ShownRows& shown, const QString& title,
                 std::unique_ptr<PrintPages> after = nullptr);
    ~ViewPrintout();

    PrintPages& pages() { return *pages_; }

private:
    ReportData report_;
    OutputTable table_;
    std::unique_ptr<PrintPages> pages_;
};

}  // namespace pelx
