#pragma once

#include <QString>

namespace pelx {

class MessageBoxes;
class Transaction;

// The program's global objects, owned by the application object and handed to
// every window: the transaction object, the message boxes, and the logged-in
// account's code and rights. Both strings start empty.
struct Globals {
    Transaction* sqlca = nullptr;
    MessageBoxes* messages = nullptr;
    QString gs_user;  // 编号 of the logged-in account
    QString ls_qx;    // 权限 of the account the login statement read last
};

}  // namespace pelx
