#pragma once

#include <QString>

namespace pelx {

// An account the tool creates in 用户管理; its password is given or generated.
struct Account {
    QString code;    // 编号, what the login stores
    QString name;    // 用户名, what the login list shows
    QString rights;  // 权限
};

// The administrator of every delivered register.
Account administratorAccount();
// The operator of the demo register.
Account demoOperatorAccount();

}  // namespace pelx
