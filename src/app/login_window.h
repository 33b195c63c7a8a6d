#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace pelx {

class BackgroundRetrieval;
class DataViewControl;
class MainFrame;
struct Globals;

// w_login: the operator picks an account and types its password; a successful
// login records the account in gs_user, has the application object open the
// frame and closes the window.
// Closing it any other way ends the program, as no other window is open.
class LoginWindow : public QWidget {
    Q_OBJECT
public:
    using FrameOpener = std::function<MainFrame*()>;
    LoginWindow(Globals& globals, FrameOpener openFrame, QWidget* parent = nullptr);

    // Binds the login form, gives it its one row and shows the window centred.
    void open();

    DataViewControl* form() const { return dw_1; }

private:
    void createControls();
    void arrangeControls();
    void itemChanged(const QString& column);
    void login();

    Globals& globals_;
    FrameOpener openFrame_;
    bool is_ok = false;  // a login attempt is under way: a password edit starts none
    DataViewControl* dw_1 = nullptr;
    BackgroundRetrieval* accounts_ = nullptr;  // reads the account list
    QLabel* st_4 = nullptr;
    QLabel* st_1 = nullptr;
    QPushButton* cb_2 = nullptr;
    QPushButton* cb_1 = nullptr;
    QGroupBox* gb_1 = nullptr;
};

}  // namespace pelx
