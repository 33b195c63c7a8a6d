/*
 * Looks through the rows still to be saved for the first one with the asked column empty, and puts
 * the question to the user there.
 */
#include "windows/maintenance/empty_column_question.h"

#include "dataview/widgets/data_view_control.h"
#include "ui/message_boxes.h"

using namespace Qt::StringLiterals;

namespace pelx {

bool confirmEmptyColumn(const DataViewControl& dw, const EmptyColumnQuestion& question,
                        MessageBoxes& messages) {
    // Leaves before an empty name could reach columnNumber.
    if (question.column.isEmpty()) return true;
    const DataStore& store = dw.store();
    const int column = store.columnNumber(question.column);
    for (int row = 1; row <= store.rowCount(); ++row) {
        // An added row nobody typed in is not NotModified either, so it is examined too.
        if (store.rowStatus(row) == RowStatus::NotModified) continue;
        if (!store.item(row, column).toString().isEmpty()) continue;
        return messages.ask(u"提示"_s, question.text.arg(row)) == 1;
    }
    return true;
}

}  // namespace pelx
