#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelx {

class DataViewControl;
class DateMaskEdit;
class WindowRetrieval;
struct Globals;

// w_czrz: the change log (dw_czrz), newest entry first, narrowed by a date
// range (em_1, em_2), an account (sle_1), a table (ddlb_1) and a key (sle_2),
// each left empty for every value. It opens on the entries of this month and
// reads again on "查询". Read-only: nobody changes or deletes an entry here.
// A register that has no log yet is said so, rather than failing to read.
class ChangeLogWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChangeLogWindow(Globals& globals, QWidget* parent = nullptr);

    static inline const QString kName = QStringLiteral("w_czrz");

    // Reads the entries of this month once the window is shown.
    void open();
    // The whole history of one row: every date and account.
    void showHistory(const QString& table, const QString& key);
    // Reads the entries the fields ask for now.
    void retrieve();

    DataViewControl* log() const { return dw_1; }

private:
    void createControls();
    void createFields();
    QLineEdit* makeEdit(const QString& name, const QRect& units);
    QLabel* makeLabel(const QString& name, const QString& text, const QRect& units, QWidget* field);
    void retrieveSoon();
    bool rangeIsOrdered(const QDate& from, const QDate& to);
    bool registerHasLog();

    Globals& globals_;
    QLabel* st_1 = nullptr;
    DateMaskEdit* em_1 = nullptr;
    QLabel* st_2 = nullptr;
    DateMaskEdit* em_2 = nullptr;
    QLabel* st_3 = nullptr;
    QLineEdit* sle_1 = nullptr;
    QLabel* st_4 = nullptr;
    QComboBox* ddlb_1 = nullptr;
    QLabel* st_5 = nullptr;
    QLineEdit* sle_2 = nullptr;
    QPushButton* cb_1 = nullptr;
    QPushButton* cb_2 = nullptr;
    DataViewControl* dw_1 = nullptr;
    WindowRetrieval* retrieval_ = nullptr;
    bool retrieveSoon_ = false;
};

QWidget* makeChangeLogWindow(Globals& globals);

}  // namespace pelx
