/*
 * Puts the first-start questions to the person in modal Qt dialogs and turns a cancel into Quit or
 * nullopt. Nothing is judged or written here: the caller compares the two passwords, checks the
 * chosen file and asks again if needed, each time in a fresh dialog.
 */
#include "app/qt_first_start_questions.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

QLineEdit* passwordField(const QString& accessibleName, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setEchoMode(QLineEdit::Password);
    // The form's label is separate text; this name lets a screen reader announce the field itself.
    field->setAccessibleName(accessibleName);
    return field;
}

}  // namespace

FirstStartQuestions::Choice QtFirstStartQuestions::choose(const QString& folder) {
    QMessageBox box(QMessageBox::Information, u"提示"_s,
                    u"数据库文件夹 %1 中还没有数据库（pelx.db）。"_s.arg(folder));
    box.setObjectName(u"first_start"_s);
    box.setInformativeText(
        u"可以新建一个空数据库并设置管理员密码，建立一个演示数据库，或者选择一个已有的数据库文件。"_s);
    // Three buttons share AcceptRole, so the role cannot tell them apart; the clicked button's
    // pointer is compared after exec().
    QPushButton* create = box.addButton(u"新建数据库"_s, QMessageBox::AcceptRole);
    QPushButton* demo = box.addButton(u"演示数据库"_s, QMessageBox::AcceptRole);
    QPushButton* existing = box.addButton(u"选择文件…"_s, QMessageBox::AcceptRole);
    QPushButton* quit = box.addButton(u"退出"_s, QMessageBox::RejectRole);
    box.setDefaultButton(create);
    // Escape and closing the box count as this button, so dismissing the question quits and
    // creates nothing.
    box.setEscapeButton(quit);
    box.exec();
    if (box.clickedButton() == create) return Choice::NewRegister;
    if (box.clickedButton() == demo) return Choice::DemoRegister;
    if (box.clickedButton() == existing) return Choice::ExistingFile;
    return Choice::Quit;
}

std::optional<FirstStartQuestions::NewPassword> QtFirstStartQuestions::newPassword() {
    // The dialog lives on the stack and owns its child widgets, which go with it on return; the
    // texts are copied out before that.
    QDialog dialog;
    dialog.setObjectName(u"new_password"_s);
    dialog.setWindowTitle(u"设置管理员密码"_s);
    auto* explanation =
        new QLabel(u"新数据库的管理员账号是 admin（管理员），登陆时用这里设置的密码。"_s, &dialog);
    explanation->setWordWrap(true);
    QLineEdit* password = passwordField(u"管理员密码"_s, &dialog);
    QLineEdit* again = passwordField(u"再输入一次"_s, &dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* fields = new QFormLayout;
    fields->addRow(u"管理员密码："_s, password);
    fields->addRow(u"再输入一次："_s, again);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(explanation);
    // Until this call `fields` has no parent; the outer layout now takes it over, and its widgets
    // are placed within the dialog.
    layout->addLayout(fields);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(360);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Both entries go back as typed, even when they differ; passwordProblem makes the comparison.
    return NewPassword{password->text(), again->text()};
}

std::optional<QString> QtFirstStartQuestions::existingFile() {
    const QString file = QFileDialog::getOpenFileName(
        nullptr, u"选择数据库文件"_s, QDir::homePath(), u"数据库 (*.db);;所有文件 (*)"_s);
    // Qt reports a cancelled file dialog as an empty name, which becomes nullopt here so that the
    // caller does not take it for a path.
    if (file.isEmpty()) return std::nullopt;
    return file;
}

}  // namespace pelx
