#include "dataview/widgets/drop_down_popup.h"

#include "dataview/core/view_definition.h"
#include "dataview/widgets/drop_down_source.h"
#include "dataview/widgets/view_style.h"
#include "ui/window_units.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace pelx {
namespace {

constexpr int kVisibleChoices = 10;

}  // namespace

DropDownPopup::DropDownPopup(QWidget* field)
    : QFrame(field, Qt::Popup), field_(field), list_(new QTableView(this)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // A click on the field that closes the list must not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(list_);
    list_->setFrameStyle(QFrame::NoFrame);
    list_->setFont(viewFont());
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setTabKeyNavigation(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->horizontalHeader()->setFont(viewFont());
    list_->installEventFilter(this);
    connect(list_, &QTableView::clicked, this, [this](const QModelIndex& at) { choose(at.row()); });
}

void DropDownPopup::open(const DropDownSource& source, int current) {
    list_->setModel(source.model());
    layOut(source);
    if (source.count() > 0) {
        const int row = current >= 0 ? current : 0;
        list_->setCurrentIndex(list_->model()->index(row, 0));
        list_->scrollTo(list_->currentIndex());
    }
    place(listSize(source));
    show();
    list_->setFocus(Qt::PopupFocusReason);
}

void DropDownPopup::layOut(const DropDownSource& source) {
    const ViewDef* definition = source.listDefinition();
    QHeaderView* header = list_->horizontalHeader();
    if (!definition) {
        header->hide();
        header->setStretchLastSection(true);
        list_->verticalHeader()->setDefaultSectionSize(unitsToPixelsY(88));
        return;
    }
    header->setFixedHeight(unitsToPixelsY(definition->headerHeight));
    list_->verticalHeader()->setDefaultSectionSize(unitsToPixelsY(definition->detailHeight));
    for (int c = 0; c < definition->columns.size(); ++c) {
        const ColumnDef& column = definition->columns.at(c);
        list_->setColumnHidden(c, !column.visible);
        list_->setColumnWidth(c, unitsToPixelsX(column.width));
    }
}

QSize DropDownPopup::listSize(const DropDownSource& source) const {
    const int rows = qBound(1, source.count(), kVisibleChoices);
    int height = rows * list_->verticalHeader()->defaultSectionSize();
    if (!list_->horizontalHeader()->isHidden()) height += list_->horizontalHeader()->height();
    int width = 0;
    if (source.listDefinition()) {
        for (int c = 0; c < list_->model()->columnCount(); ++c)
            if (!list_->isColumnHidden(c)) width += list_->columnWidth(c);
    }
    if (source.count() > kVisibleChoices)
        width += list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    return QSize(qMax(width + 2, field_->width()), height + 2);
}

void DropDownPopup::place(QSize size) {
    QPoint at = field_->mapToGlobal(QPoint(0, field_->height()));
    if (const QScreen* screen = field_->screen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() + size.height() > area.bottom())
            at.setY(field_->mapToGlobal(QPoint(0, 0)).y() - size.height());
        at.setX(qMin(at.x(), area.right() - size.width()));
    }
    setGeometry(QRect(at, size));
}

bool DropDownPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose(list_->currentIndex().row());
            return true;
        case Qt::Key_Escape:
        case Qt::Key_F4:
            hide();
            return true;
        case Qt::Key_Up:
            if (!(key->modifiers() & Qt::AltModifier)) return false;
            hide();
            return true;
        default:
            return false;
    }
}

void DropDownPopup::choose(int choice) {
    hide();
    if (choice >= 0) emit chosen(choice);
}

}  // namespace pelx
