#pragma once

#include <QString>

namespace pelx {

class HelpLine;
class MessageBoxes;
class SheetOpener;
class Transaction;

// The program's global objects, owned by the application object and handed to
// every window: the transaction object, the message boxes, the frame's help line
// and its opening of sheets (while the frame is open), and the logged-in
// account's code and rights. Both strings start empty.
struct Globals {
    Transaction* sqlca = nullptr;
    MessageBoxes* messages = nullptr;
    HelpLine* helpLine = nullptr;
    SheetOpener* sheets = nullptr;
    QString gs_user = QStringLiteral("");  // 编号 of the logged-in account
    QString ls_qx = QStringLiteral("");    // 权限 of the account the login statement read last
};

}  // namespace pelx
