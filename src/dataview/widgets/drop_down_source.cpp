/*
 * Presents either the rows of a list view or a column's fixed values as one numbered list of
 * choices. The constructor decides which: list_ is set for a list view and null otherwise, and the
 * other methods branch on it. Choices count from 0.
 */
#include "dataview/widgets/drop_down_source.h"

#include "dataview/core/data_store.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/grid_model.h"

#include <QStandardItemModel>

namespace pelx {

DropDownSource::DropDownSource(const DataStore& owner, int column, QObject* parent)
    : QObject(parent) {
    const ColumnDef& def = owner.definition().columns.at(column - 1);
    if (def.edit == EditStyle::DropDownView) {
        list_ = owner.dropDownStore(column);
        if (list_) {
            dataColumn_ = list_->columnNumber(def.dropDown.dataColumn);
            model_ = new GridModel(*list_, *new ShownRows(*list_, this), nullptr, this);
            return;
        }
    }
    // Also reached when a list view column has no store. Model row n and values_.at(n) belong to
    // the same entry.
    auto* values = new QStandardItemModel(this);
    for (const ValueListEntry& entry : def.values) {
        values->appendRow(new QStandardItem(entry.display));
        values_.append(entry.data);
    }
    model_ = values;
}

const ViewDef* DropDownSource::listDefinition() const {
    return list_ ? &list_->definition() : nullptr;
}

int DropDownSource::count() const {
    return list_ ? list_->rowCount() : int(values_.size());
}

QString DropDownSource::dataText(int choice) const {
    if (choice < 0 || choice >= count()) return {};
    // Store rows count from 1, so choice 0 is row 1.
    return list_ ? list_->editText(choice + 1, dataColumn_) : values_.at(choice);
}

int DropDownSource::choiceOf(const QString& dataText) const {
    // An empty value means no choice, even if an entry stores empty text; among duplicates the
    // first wins.
    if (dataText.isEmpty()) return -1;
    for (int choice = 0; choice < count(); ++choice)
        if (this->dataText(choice) == dataText) return choice;
    return -1;
}

}  // namespace pelx
