/*
 * Prints, previews and exports the rows a view shows. Each way starts from the control's shown
 * rows and builds a fresh printout or table, so it follows the order and filter of that moment.
 * PDF export shares the page painting with printing, while the other file types go through an
 * output table. Printing and exporting run inside runWriting, which turns the end of the run into
 * a message or a result; the preview paints directly and shows its own failures.
 */
#include "dataview/widgets/view_output.h"

#include "dataview/core/output_table.h"
#include "dataview/core/report_data.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/column_widths.h"
#include "dataview/widgets/context_menu.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/export_run.h"
#include "dataview/widgets/view_printer.h"
#include "dataview/widgets/view_printout.h"
#include "dataview/widgets/view_sort_filter.h"
#include "ui/globals.h"
#include "ui/message_boxes.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <optional>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

ExportFormat formatOf(ExportFileType type) {
    switch (type) {
        case ExportFileType::Xlsx:
            return ExportFormat::Xlsx;
        case ExportFileType::CsvGbk:
            return ExportFormat::CsvGbk;
        case ExportFileType::Csv:
        // exportTo deals with PDF before it asks for a format, so this case is there only to
        // complete the switch.
        case ExportFileType::Pdf:
            break;
    }
    return ExportFormat::Csv;
}

}  // namespace

ViewOutput::ViewOutput(DataViewControl& control, QWidget& window, Globals& globals)
    : OutputProvider(&window), control_(control), window_(window), globals_(globals) {
    // The sort and filter entries belong to the control, which is their parent and deletes them. A
    // freeform card gets none.
    if (control.store().definition().layout != Layout::Freeform) new ViewSortFilter(control);
    control.contextMenu().addEntries([this](QMenu& menu) { addEntries(menu); });
}

void ViewOutput::addEntries(QMenu& menu) {
    menu.addAction(u"打印..."_s, this, &ViewOutput::print);
    menu.addAction(u"打印预览..."_s, this, &ViewOutput::preview);
    menu.addAction(u"导出..."_s, this, &ViewOutput::exportRows);
}

void ViewOutput::run(OutputAction action) {
    switch (action) {
        case OutputAction::Print:
            print();
            return;
        case OutputAction::Preview:
            preview();
            return;
        case OutputAction::Export:
            exportRows();
            return;
    }
}

// The window's title, as its sheet shows it.
QString ViewOutput::title() const {
    if (!window_.windowTitle().isEmpty()) return window_.windowTitle();
    // A window without a title of its own takes that of the sub-window holding it, and failing
    // that its object name.
    if (auto* sheet = qobject_cast<QMdiSubWindow*>(window_.parentWidget()))
        return sheet->windowTitle();
    return window_.objectName();
}

std::unique_ptr<ViewPrintout> ViewOutput::printout(const ShownRows& rows) const {
    // The following pages are asked for on each call, because the printout takes ownership of them
    // and they cannot be used twice.
    return std::make_unique<ViewPrintout>(control_.store(), rows, title(),
                                          followingPages_ ? followingPages_() : nullptr);
}

// Text typed and not yet accepted is not part of the rows: the export leaves it
// as it is.
void ViewOutput::exportRows() {
    const ShownRows& shown = control_.shownRows();
    std::optional<FilteredRows> filtered;
    // Left unset without a filter. With one it carries both counts, such as 120 rows in all and 3
    // shown, for the dialog.
    if (shown.filtered()) filtered = FilteredRows{control_.store().rowCount(), shown.count()};
    if (const std::optional<ExportTarget> target = askExportTarget(&window_, title(), filtered))
        exportTo(*target);
}

bool ViewOutput::exportTo(const ExportTarget& target) {
    // Every row, sorted as shown, when the filtered ones alone are not wanted.
    std::optional<ShownRows> every;
    if (!target.filteredOnly && control_.shownRows().filtered()) {
        // A second set of shown rows over the same store has no filter, so the one on screen stays
        // untouched. It takes over the sort column and direction to keep the order the person
        // sees.
        every.emplace(control_.store());
        every->sortBy(control_.shownRows().sortColumn(), control_.shownRows().ascending());
    }
    // This may refer to the local set above, which therefore has to live until the writing below
    // has returned.
    const ShownRows& rows = every ? *every : control_.shownRows();
    if (target.type == ExportFileType::Pdf) {
        return runWriting([&](const ExportHooks& hooks) {
            return writeBeside(target.path, [&](const QString& file) {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                // The printer writes to the file name writeBeside hands in, not to the target's
                // path.
                printer.setOutputFileName(file);
                printer.setDocName(title());
                // The printout owns the data its pages read, so it is kept in a variable until
                // printPages is done.
                const std::unique_ptr<ViewPrintout> pages = printout(rows);
                setUpPrinter(printer, pages->pages());
                return printPages(pages->pages(), printer, hooks);
            });
        });
    }
    return runWriting([&](const ExportHooks& hooks) {
        const DataStore& store = control_.store();
        ReportData report(store);
        // Totals are to cover the rows being written, so the report follows the chosen set and not
        // necessarily the one on screen.
        report.followShownRows(rows);
        const OutputTable table(store, report, rows.order(),
                                rememberedColumnWidths(store.definition().name));
        return exportTable(table, title(), formatOf(target.type), target.path, hooks);
    });
}

bool ViewOutput::runWriting(const std::function<Result(const ExportHooks&)>& write,
                            const QString& failed) {
    ExportRun run(control_.store(), window_, globals_.helpLine);
    // The run returns only when the writing has ended. An end that is neither Written nor Failed
    // gives false without a message.
    const ExportRun::End end = run.run(write);
    if (end == ExportRun::End::Failed && globals_.messages)
        globals_.messages->message(u"提示"_s, failed + run.reason());
    return end == ExportRun::End::Written;
}

// Qt's print dialog, on a printer set up as last time; without a printer
// installed it offers to print to a PDF file.
void ViewOutput::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title());
    // This printout serves only to measure the width for the orientation. As a temporary it lasts
    // until the end of the statement, long enough for its pages to be read.
    setUpPrinter(printer, printout(control_.shownRows())->pages());
    QPrintDialog dialog(&printer, &window_);
    // A dismissed dialog leaves the remembered paper and margins as they were.
    if (dialog.exec() != QDialog::Accepted) return;
    rememberPageSetUp(printer);
    runWriting(
        [&](const ExportHooks& hooks) {
            // Built anew after the dialog, from the rows as they are when printing starts.
            return printPages(printout(control_.shownRows())->pages(), printer, hooks);
        },
        u"打印失败："_s);
}

// The real pages, painted again whenever the person changes the paper.
void ViewOutput::preview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title());
    // Done once, before the dialog opens. The repaints below leave the layout alone, so paper or
    // orientation changed in the preview stays as chosen.
    setUpPrinter(printer, printout(control_.shownRows())->pages());
    QPrintPreviewDialog dialog(&printer, &window_);
    dialog.setWindowTitle(u"打印预览 - "_s + title());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* on) {
        // Without hooks there is no progress and no stopping while the preview paints.
        if (Result painted = printPages(printout(control_.shownRows())->pages(), *on);
            !painted && globals_.messages)
            globals_.messages->message(u"提示"_s, u"打印失败："_s + painted.error());
    });
    dialog.exec();
    // Unlike printing, the preview keeps the set-up however its dialog was closed.
    rememberPageSetUp(printer);
}

}  // namespace pelx
