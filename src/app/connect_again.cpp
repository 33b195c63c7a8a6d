/*
 * Gives the transaction a callback that puts a failure to the operator as a question; the callback
 * holds `messages` by reference, so the boxes must outlive its last call.
 */
#include "app/connect_again.h"

#include "db/refusal.h"
#include "db/transaction.h"
#include "ui/message_boxes.h"

using namespace Qt::StringLiterals;

namespace pelx {

void askBeforeConnectingAgain(Transaction& sqlca, MessageBoxes& messages) {
    sqlca.connectAgainQuestion = [&messages](const Failure& failure) {
        return messages.ask(u"提示"_s, connectAgainQuestion(failure), MessageBoxes::Exclamation) ==
               1;
    };
}

}  // namespace pelx
