/*
 * Adds sorting and filtering to a view's context menu and shows a line with the row counts while a
 * filter is active. The menu entries change only the control's shown rows. Those announce resets,
 * insertions and removals, and showState answers by reading the counts afresh, so the line also
 * follows changes made elsewhere. Grids sort on the current column, while grouped reports offer a
 * list of columns.
 */
#include "dataview/widgets/view_sort_filter.h"

#include "dataview/core/report_columns.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/context_menu.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/filter_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The text of the column's label in the report's page header.
QString headerLabel(const ViewDef& view, const QString& column) {
    for (const BandItem& item : view.bands.header.items)
        if (item.name == column + u"_t"_s) return item.text;
    return column;
}

}  // namespace

// The control is the parent of both this object and the label, so they go when it goes.
ViewSortFilter::ViewSortFilter(DataViewControl& control)
    : QObject(&control), control_(control), state_(new QLabel(&control)) {
    state_->setObjectName(u"filterState"_s);
    // Hidden until the first signal that finds a filter active.
    state_->hide();
    // Above the grid: the control may be taller than the window shows.
    if (auto* layout = qobject_cast<QBoxLayout*>(control.layout())) layout->insertWidget(0, state_);
    const ShownRows& shown = control.shownRows();
    connect(&shown, &ShownRows::reset, this, &ViewSortFilter::showState);
    // Insertions and removals matter as well as resets, since either count in the line may change
    // with them.
    connect(&shown, &ShownRows::rowInserted, this, &ViewSortFilter::showState);
    connect(&shown, &ShownRows::rowRemoved, this, &ViewSortFilter::showState);
    control.contextMenu().addEntries([this](QMenu& menu) { addEntries(menu); });
}

void ViewSortFilter::addEntries(QMenu& menu) {
    if (control_.store().definition().layout == Layout::Grouped)
        addColumnChoices(menu);
    else
        addCurrentColumnEntries(menu);
    menu.addAction(u"筛选..."_s, this, &ViewSortFilter::askFilter);
    menu.addAction(u"取消筛选"_s, this, &ViewSortFilter::clearFilter)
        ->setEnabled(control_.shownRows().filtered());
    menu.addSeparator();
}

void ViewSortFilter::addCurrentColumnEntries(QMenu& menu) {
    // Column numbers count from 1, so without a current column both entries are shown but cannot
    // be chosen.
    const bool onColumn = control_.getcolumn() > 0;
    menu.addAction(u"升序排列"_s, this, [this] { sortOnCurrentColumn(true); })
        ->setEnabled(onColumn);
    menu.addAction(u"降序排列"_s, this, [this] { sortOnCurrentColumn(false); })
        ->setEnabled(onColumn);
}

// A report has no current column: each way of sorting lists the columns by
// their labels, for the keyboard as a click on a label does it.
void ViewSortFilter::addColumnChoices(QMenu& menu) {
    const DataStore& store = control_.store();
    const QStringList columns = ReportColumns(store.definition()).names();
    for (const bool ascending : {true, false}) {
        QMenu* choices = menu.addMenu(ascending ? u"升序排列"_s : u"降序排列"_s);
        for (const QString& name : columns) {
            // The number is looked up while the menu is built and copied into the action together
            // with the direction, so each entry keeps its own pair.
            const int column = store.columnNumber(name);
            choices->addAction(
                headerLabel(store.definition(), name), this,
                [this, column, ascending] { control_.shownRows().sortBy(column, ascending); });
        }
    }
}

void ViewSortFilter::sortOnCurrentColumn(bool ascending) {
    // Typed text has to be accepted before the rows move. When it is refused, the order stays and
    // the person can correct the text.
    if (control_.accepttext() != 1) return;
    control_.shownRows().sortBy(control_.getcolumn(), ascending);
}

void ViewSortFilter::askFilter() {
    if (control_.accepttext() != 1) return;
    // The qualified name is needed: the member of the same name would hide the free function that
    // opens the dialog. A dismissed dialog gives no request, and the filter stays as it was.
    if (const std::optional<FilterRequest> request = pelx::askFilter(control_.store(), &control_))
        filter(*request);
}

void ViewSortFilter::filter(const FilterRequest& request) {
    control_.shownRows().filterBy(request.text, request.column);
}

void ViewSortFilter::clearFilter() {
    control_.shownRows().filterBy(QString(), 0);
}

void ViewSortFilter::showState() {
    const ShownRows& shown = control_.shownRows();
    // The text is renewed only while the line is visible. With 3 of 120 rows left it reads "已筛选：显示
    // 3 / 120 行".
    state_->setVisible(shown.filtered());
    if (shown.filtered())
        state_->setText(
            u"已筛选：显示 %1 / %2 行"_s.arg(shown.count()).arg(control_.store().rowCount()));
}

}  // namespace pelx
