#pragma once

namespace pelx {

class MessageBoxes;
class Transaction;

// When the connection to the database server was lost and connecting again by
// itself failed, `sqlca` asks the operator whether to try once more.
void askBeforeConnectingAgain(Transaction& sqlca, MessageBoxes& messages);

}  // namespace pelx
