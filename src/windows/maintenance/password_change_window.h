#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelx {

struct Globals;

// w_xgmm: the logged-in account (gs_user) changes its own password after
// confirming the old one. The stored password is a hash: the old one is
// verified against it and the new one is stored as its hash.
class PasswordChangeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PasswordChangeWindow(Globals& globals, QWidget* parent = nullptr);

private:
    void createControls();
    void changePassword();
    bool oldPasswordMatches(const QString& typed);
    bool writePassword(const QString& xmm);

    Globals& globals_;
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
