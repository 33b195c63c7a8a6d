#pragma once

#include <QString>

namespace pelx {

class DataViewControl;
class MessageBoxes;

// A question a list window asks before a save that writes a row whose `column`
// is empty; "%1" in `text` is the row's number. No column: nothing is asked.
struct EmptyColumnQuestion {
    QString column;
    QString text;
};

// Asks once, naming the first row from the top that the save writes (added or
// changed) with the column empty; No (preselected) stops the save (false). True
// when no such row is written or the question was answered Yes.
bool confirmEmptyColumn(const DataViewControl& dw, const EmptyColumnQuestion& question,
                        MessageBoxes& messages);

}  // namespace pelx
