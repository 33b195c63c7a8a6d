#pragma once

#include "db/outcome.h"

#include <QString>
#include <QWidget>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelx {

struct Globals;

// w_xgmm: the logged-in account (gs_user) changes its own password after
// confirming the old one. The stored password is a hash: the old one is
// verified against it and the new one is stored as its hash, only while the
// account still holds the hash that was verified.
class PasswordChangeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PasswordChangeWindow(Globals& globals, QWidget* parent = nullptr);

private:
    void createControls();
    void changePassword();
    bool oldPasswordMatches(const QString& typed);
    Result writePassword(const QString& xmm);

    Globals& globals_;
    std::optional<QString> stored_;  // the password as read; none when no account has the code
    QPushButton* cb_2 = nullptr;
    QPushButton* cb_1 = nullptr;
    QLineEdit* sle_3 = nullptr;
    QLineEdit* sle_2 = nullptr;
    QLineEdit* sle_1 = nullptr;
    QLabel* st_3 = nullptr;
    QLabel* st_2 = nullptr;
    QLabel* st_1 = nullptr;
    QGroupBox* gb_1 = nullptr;
};

QWidget* makePasswordChangeWindow(Globals& globals);

}  // namespace pelx
