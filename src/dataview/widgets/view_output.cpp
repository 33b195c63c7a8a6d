#include "dataview/widgets/view_output.h"

#include "dataview/core/output_table.h"
#include "dataview/core/report_data.h"
#include "dataview/widgets/context_menu.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/export_run.h"
#include "ui/globals.h"
#include "ui/message_boxes.h"

#include <QMdiSubWindow>
#include <QMenu>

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
            break;
    }
    return ExportFormat::Csv;
}

}  // namespace

ViewOutput::ViewOutput(DataViewControl& control, QWidget& window, Globals& globals)
    : OutputProvider(&window), control_(control), window_(window), globals_(globals) {
    control.contextMenu().addEntries([this](QMenu& menu) { addEntries(menu); });
}

void ViewOutput::addEntries(QMenu& menu) {
    menu.addAction(u"导出..."_s, this, &ViewOutput::exportRows);
}

void ViewOutput::run(OutputAction action) {
    if (action == OutputAction::Export) exportRows();
}

// The window's title, as its sheet shows it.
QString ViewOutput::title() const {
    if (!window_.windowTitle().isEmpty()) return window_.windowTitle();
    if (auto* sheet = qobject_cast<QMdiSubWindow*>(window_.parentWidget()))
        return sheet->windowTitle();
    return window_.objectName();
}

// Text typed and not yet accepted is not part of the rows: the export leaves it
// as it is.
void ViewOutput::exportRows() {
    if (const std::optional<ExportTarget> target = askExportTarget(&window_, title()))
        exportTo(*target);
}

bool ViewOutput::exportTo(const ExportTarget& target) {
    const DataStore& store = control_.store();
    ExportRun run(store, window_, globals_.helpLine);
    const ExportRun::End end = run.run([&](const ExportHooks& hooks) {
        const ReportData report(store);
        const OutputTable table(store, report, retrievedOrder(store));
        return exportTable(table, title(), formatOf(target.type), target.path, hooks);
    });
    if (end == ExportRun::End::Failed && globals_.messages)
        globals_.messages->message(u"提示"_s, run.reason());
    return end == ExportRun::End::Written;
}

}  // namespace pelx
