#pragma once

namespace pelx {

class DataViewControl;
class MessageBoxes;

// The check every save runs first: the first empty cell of a column whose Tag
// holds a "y" (columns in definition order, rows from the top) is named in a
// message and stops the save (false). True when nothing is missing or there are
// no rows.
bool f_checkcolumns(const DataViewControl& in_dw, MessageBoxes& messages);

}  // namespace pelx
