/*
 * Shows a grouped report one page at a time, built from child widgets that are thrown away and
 * made anew whenever the page is shown. rebuild() takes the lines from the report data and divides
 * them into pages for the viewport's height; showPage() then builds one of those pages through
 * addLine(). The vertical scroll bar's value is a page index and the horizontal one's a pixel
 * offset. The mouse handlers work on the page header, where a press either drags a column's edge
 * or, on a label, leads to a sort at release.
 */
#include "dataview/widgets/report_widget.h"

#include "dataview/core/data_store.h"
#include "dataview/core/pagination.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/column_widths.h"
#include "dataview/widgets/view_style.h"
#include "ui/window_units.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <utility>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The right edge of the widest item: the width of a page.
int pageWidth(const ReportBands& bands, const ReportColumns& columns) {
    int right = 0;
    for (const Band* band : {&bands.header, &bands.groupHeader, &bands.detail, &bands.groupTrailer,
                             &bands.summary, &bands.footer})
        for (const BandItem& item : band->items) {
            const UnitRect at = columns.place(item);
            right = qMax(right, at.x + at.width);
        }
    return unitsToPixelsX(right);
}

// Starts from the widths the view defines and puts the remembered ones over them, column by
// column.
ReportColumns rememberedColumns(const ViewDef& view) {
    ReportColumns columns(view);
    const QHash<QString, int> widths = rememberedColumnWidths(view.name);
    for (auto width = widths.cbegin(); width != widths.cend(); ++width)
        columns.setWidth(width.key(), width.value());
    return columns;
}

}  // namespace

ReportWidget::ReportWidget(EditHost& host, ShownRows& shown, QWidget* parent)
    : QAbstractScrollArea(parent),
      host_(host),
      rows_(shown),
      data_(host.store()),
      columns_(rememberedColumns(host.store().definition())) {
    setFont(viewFont());
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Base,
                     backgroundColor(host.store().definition().background, colours));
    viewport()->setPalette(colours);
    // Moves have to arrive with no button held, or the cursor could not change over a column's
    // edge.
    viewport()->setMouseTracking(true);
    data_.followShownRows(shown);
    connect(&data_, &ReportData::changed, this, &ReportWidget::rebuild);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int page) {
        // showPage() sets the scroll bar itself, after page_; this test keeps that from building
        // the same page again.
        if (page != page_) showPage(page);
    });
    rebuild();
}

int ReportWidget::bandHeight(BandKind kind) const {
    return unitsToPixelsY(bandOf(data_.bands(), kind).height);
}

// Lays the lines out in pages of the viewport's height again.
void ReportWidget::rebuild() {
    lines_ = data_.lines();
    QList<int> heights;
    heights.reserve(lines_.size());
    for (const ReportLine& line : lines_) heights << bandHeight(line.band);
    // Header and footer take their height from every page: a viewport of 600 pixels with bands of
    // 60 and 20 leaves 520 for lines.
    const int body =
        viewport()->height() - bandHeight(BandKind::Header) - bandHeight(BandKind::Footer);
    pageStarts_ = paginate(heights, body, keptWithNext(lines_));
    // The page that now holds the line that headed the page shown.
    int page = 0;
    while (page + 1 < pageCount() && pageStarts_.at(page + 1) <= firstShownLine_) ++page;
    page_ = page;
    // A smaller range can move the bar's value and so show another page on the way. The showPage()
    // below uses the local `page`, which that detour does not change.
    verticalScrollBar()->setRange(0, pageCount() - 1);
    verticalScrollBar()->setPageStep(1);
    showPage(page);
}

void ReportWidget::showPage(int page) {
    // Set before any line is added, as addLine() takes the page number in the texts from it.
    page_ = page;
    // rebuild() finds its place again by this line: if it is 25 and the new pages start at 0, 20
    // and 40, the page from 20 is shown.
    firstShownLine_ = pageStarts_.at(page);
    // Takes the page's lines and labels with it, as they are its children; no pointer to a label
    // may be kept across a page change.
    delete pageWidget_;
    pageWidget_ = new QWidget(viewport());
    pageWidget_->setAccessibleName(u"Page %1 of %2"_s.arg(this->page()).arg(pageCount()));
    shown_.clear();
    const int first = pageStarts_.at(page);
    const int end = page + 1 < pageCount() ? pageStarts_.at(page + 1) : int(lines_.size());
    int y = addLine(pageWidget_, {BandKind::Header, 0, -1}, 0);
    for (int i = first; i < end; ++i) y = addLine(pageWidget_, lines_.at(i), y);
    // Lines that reach below the usual place of the footer push it down instead of being covered.
    const int footerTop = qMax(y, viewport()->height() - bandHeight(BandKind::Footer));
    addLine(pageWidget_, {BandKind::Footer, 0, -1}, footerTop);
    pageWidget_->resize(pageWidth(data_.bands(), columns_),
                        footerTop + bandHeight(BandKind::Footer));
    // A page 900 pixels wide in a viewport of 700 scrolls from 0 to 200; one that fits has the
    // range 0 to 0.
    horizontalScrollBar()->setRange(0, qMax(0, pageWidget_->width() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setValue(page_);
    placePage();
    pageWidget_->show();
}

// One line of a band at `y` of the page: a widget that carries the line's text,
// holding a label per item. Returns the top of the next line.
int ReportWidget::addLine(QWidget* page, const ReportLine& line, int y) {
    const Band& band = bandOf(data_.bands(), line.band);
    const int height = unitsToPixelsY(band.height);
    auto* holder = new QWidget(page);
    holder->setGeometry(0, y, pageWidth(data_.bands(), columns_), height);
    QStringList texts;
    for (const BandItem& item : band.items) {
        const QRect at = pixelRect(columns_.place(item));
        if (item.kind == BandItemKind::Bar) {
            auto* bar = new QFrame(holder);
            bar->setGeometry(at);
            bar->setAutoFillBackground(true);
            bar->setBackgroundRole(QPalette::WindowText);
            continue;
        }
        const QString text = data_.itemText(item, line, page_ + 1, pageCount());
        auto* label = new QLabel(text, holder);
        label->setObjectName(item.name);
        QFont font = viewFont();
        font.setBold(item.bold);
        label->setFont(font);
        label->setAlignment(fieldAlignment(item.alignment));
        label->setGeometry(at);
        // A text cut off by its place shows whole as a tooltip; assistive
        // technology reads the label's whole text anyway.
        if (label->fontMetrics().horizontalAdvance(text) > at.width()) label->setToolTip(text);
        // The arrow goes on the label alone: `text` was taken before, so the line's accessible
        // name and shownLines() stay without it.
        if (line.band == BandKind::Header) showSortState(*label, item);
        texts << text;
    }
    holder->setAccessibleName(texts.join(u' '));
    shown_ << texts;
    return y + height;
}

QList<QStringList> ReportWidget::shownLines() const {
    return shown_;
}

void ReportWidget::placePage() {
    if (pageWidget_) pageWidget_->move(-horizontalScrollBar()->value(), 0);
}

// Turns to the page that holds the host's current row. If no detail line stands for that row, the
// page stays as it is.
void ReportWidget::showCurrent() {
    const int row = host_.currentRow();
    for (int i = 0; i < lines_.size(); ++i) {
        if (lines_.at(i).band != BandKind::Detail || lines_.at(i).row != row) continue;
        int page = 0;
        while (page + 1 < pageCount() && pageStarts_.at(page + 1) <= i) ++page;
        if (page != page_) showPage(page);
        return;
    }
}

void ReportWidget::focusCurrent() {
    setFocus();
}

void ReportWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    rebuild();
}

void ReportWidget::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_PageDown:
            showPage(qMin(page_ + 1, pageCount() - 1));
            return;
        case Qt::Key_PageUp:
            showPage(qMax(page_ - 1, 0));
            return;
        case Qt::Key_Home:
        case Qt::Key_End:
            // Without Ctrl, Home and End go on to the base class like any other key.
            if (!control) break;
            showPage(event->key() == Qt::Key_Home ? 0 : pageCount() - 1);
            return;
        default:
            break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// The vertical value counts pages, so there is nothing to move by it here; only the sideways
// offset is applied, and turning pages is left to the valueChanged connection.
void ReportWidget::scrollContentsBy(int, int) {
    placePage();
}

// The column whose label's right edge is within the grip margin of a point of
// the page header, empty when none is.
QString ReportWidget::edgeAt(QPoint at) const {
    if (at.y() < 0 || at.y() >= bandHeight(BandKind::Header)) return QString();
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    // Mouse positions are relative to the viewport, column edges to the page: at 40 with the page
    // scrolled by 100, the point is 140 on the page.
    const int x = at.x() + horizontalScrollBar()->value();
    for (const QString& column : columns_.names())
        if (qAbs(unitsToPixelsX(columns_.rightEdge(column)) - x) <= grip) return column;
    return QString();
}

// The column whose label in the page header is at a point, empty when none is.
QString ReportWidget::labelAt(QPoint at) const {
    if (at.y() < 0 || at.y() >= bandHeight(BandKind::Header)) return QString();
    return columns_.columnAt(pixelsToUnitsX(at.x() + horizontalScrollBar()->value()));
}

// The label of the column the rows are sorted on ends in an arrow (up:
// ascending), and a screen reader hears which way.
void ReportWidget::showSortState(QLabel& label, const BandItem& item) const {
    // A header label belongs to the column whose name it bears with "_t" added: "amount_t" is the
    // label of "amount". Other items get no arrow.
    if (item.kind != BandItemKind::Text || !item.name.endsWith(u"_t"_s)) return;
    const int column = data_.store().columnNumber(item.name.chopped(2));
    if (column < 1 || column != rows_.sortColumn()) return;
    label.setText(label.text() + (rows_.ascending() ? u" ▲"_s : u" ▼"_s));
    label.setAccessibleName(item.text);
    label.setAccessibleDescription(rows_.ascending() ? u"升序排列"_s : u"降序排列"_s);
}

// An edge wins over the label it belongs to, so a press within the grip margin starts a drag and
// cannot sort.
void ReportWidget::mousePressEvent(QMouseEvent* event) {
    const QString column = edgeAt(event->position().toPoint());
    pressedLabel_.clear();
    if (event->button() != Qt::LeftButton || column.isEmpty()) {
        if (event->button() == Qt::LeftButton) pressedLabel_ = labelAt(event->position().toPoint());
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    drag_ = {column, event->position().toPoint().x(), columns_.width(column)};
    // The labels under the mouse are made anew as the column widens: the drag's
    // events come here however the page changes.
    viewport()->grabMouse();
}

void ReportWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (drag_.column.isEmpty()) {
        if (edgeAt(at).isEmpty())
            viewport()->unsetCursor();
        else
            viewport()->setCursor(Qt::SplitHCursor);
        return;
    }
    // Reckoned from the width and place at the press, not from the last move, so that rounding to
    // units does not add up during a long drag.
    const int width = drag_.width + pixelsToUnitsX(at.x() - drag_.x);
    if (width == columns_.width(drag_.column)) return;
    columns_.setWidth(drag_.column, qMax(width, pixelsToUnitsX(kNarrowestColumn)));
    // Widths do not affect the height of a band, so the division into pages still holds and
    // building this page again is enough.
    showPage(page_);
}

void ReportWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (drag_.column.isEmpty()) {
        const QString label = std::exchange(pressedLabel_, QString());
        // A click counts only if the button is released over the label it was pressed on; sliding
        // off before letting go sorts nothing.
        if (event->button() == Qt::LeftButton && !label.isEmpty() &&
            label == labelAt(event->position().toPoint())) {
            const int column = data_.store().columnNumber(label);
            // A column not yet sorted on starts ascending; the same one turns round, so three
            // clicks give ascending, descending, ascending.
            rows_.sortBy(column, rows_.sortColumn() != column || !rows_.ascending());
            return;
        }
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    viewport()->releaseMouse();
    // Emptying the column ends the drag, and later moves only set the cursor. The width is stored
    // here, once per drag, rather than at each move.
    const QString column = std::exchange(drag_.column, QString());
    const Result saved =
        rememberColumnWidth(data_.store().definition().name, column, columns_.width(column));
    // If storing fails, the user is told and the column keeps its new width on screen.
    if (!saved) host_.report(saved.error());
}

}  // namespace pelx
