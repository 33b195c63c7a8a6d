#pragma once

#include "db/outcome.h"

#include <QString>

namespace pelx {

class DataViewControl;
class Transaction;

// The save and the delete of a list or card window: update of `dw` with the rows
// kept pending, then the commit of `sqlca`. When either fails the transaction is
// rolled back, the rows stay pending to be saved again, and the failure says why.
Result commitUpdate(DataViewControl& dw, Transaction& sqlca);

// "保存失败" or "删除失败" on the first line, then why: the refusal in words where
// there are any, then the reason with the driver's text.
QString failedMessage(const QString& headline, const Failure& failure);

}  // namespace pelx
