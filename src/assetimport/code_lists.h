#pragma once

#include "dataview/core/view_definition.h"
#include "db/outcome.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace pelx {

class Transaction;

// The code tables behind the card's drop-down columns, each read once: the list
// view (dw_lbbh, ...) of each such column and the values its table holds.
class CodeLists {
public:
    // The list view of the card column, nullptr for a column without one.
    const ViewDef* listOf(const ColumnDef& column) const;
    bool holds(const ViewDef& list, const QString& value) const;
    // The views in the card's column order, each once.
    const QList<const ViewDef*>& views() const { return views_; }

    // Reads every list the card's columns name.
    static Expected<CodeLists> read(Transaction& transaction, const ViewDef& card);

private:
    QList<const ViewDef*> views_;
    QHash<QString, QSet<QString>> values_;  // by view name
};

// The table a code list view writes, as the person knows it ("类别编号").
QString codeTableName(const ViewDef& list);

}  // namespace pelx
