/*
 * Asks how a missing register is to be provided and carries out the answer, until one way succeeds
 * or the person quits. A new or demo register takes a password and goes to the database writer; an
 * existing file is tried over a short-lived connection and then linked. The steps show their
 * failures themselves and return false, as a cancelled question does without a message, so the
 * loop in provideRegister needs only that one result.
 */
#include "app/first_start.h"

#include "app/register_check.h"
#include "app/register_folder.h"
#include "db/transaction.h"
#include "register/database_writer.h"
#include "register/password_rule.h"
#include "ui/message_boxes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

using Choice = FirstStartQuestions::Choice;

const QString title = u"提示"_s;

// The same rules as the database tool's, in the program's words.
QString passwordProblem(const FirstStartQuestions::NewPassword& typed) {
    // An empty entry is caught before the comparison, since two empty fields would agree with each
    // other.
    if (typed.password.isEmpty()) return u"请输入管理员密码"_s;
    if (typed.password != typed.again) return u"两次输入的密码不一致"_s;
    switch (loginPasswordFit(typed.password)) {
        case CharFit::Fits:
            return {};
        case CharFit::TooLong:
            // The first arg() fills both places of %1, the second %2. A Chinese character takes
            // two bytes in GBK, so a limit of 10 bytes would read as 10 letters or 5 characters.
            return u"密码太长：最多 %1 个字节（GBK 编码，%1 个英文字母或 %2 个汉字）"_s
                .arg(loginPasswordBytes())
                .arg(loginPasswordBytes() / 2);
        case CharFit::NotEncodable:
            break;
    }
    return u"密码含有 GBK 不能编码的字符"_s;
}

std::optional<QString> askPassword(FirstStartQuestions& questions, MessageBoxes& messages) {
    // Ends in two ways only: a password without a problem, or nullopt when the question is
    // cancelled. A rejected entry is explained and asked for again.
    while (const std::optional<FirstStartQuestions::NewPassword> typed = questions.newPassword()) {
        const QString problem = passwordProblem(*typed);
        if (problem.isEmpty()) return typed->password;
        messages.message(title, problem);
    }
    return std::nullopt;
}

bool writeRegister(const QString& folder, bool demo, FirstStartQuestions& questions,
                   MessageBoxes& messages) {
    const std::optional<QString> password = askPassword(questions, messages);
    if (!password) return false;
    DatabaseOptions options;
    options.adminPassword = *password;
    options.demo = demo;
    options.operatorPassword = *password;
    const QString file = registerFileIn(folder);
    QString error;
    if (!writeDatabase(file, options, &error)) {
        messages.message(title, u"不能建立数据库：%1"_s.arg(error));
        return false;
    }
    messages.message(title, demo ? u"已建立演示数据库 %1。管理员（admin）和操作员（czy）"
                                   u"的密码都是刚才设置的密码。"_s.arg(file)
                                 : u"已建立新数据库 %1。请以管理员（admin）和刚才设置的密码"
                                   u"登陆。"_s.arg(file));
    return true;
}

// The file is checked over a connection of its own, as startup checks the
// register; its path goes into the connection string, which it must not change.
std::optional<QString> fileProblem(const QString& file) {
    // In a connection string ";" ends a value and braces quote one, and "'" would close the quoted
    // ConnectString around it.
    if (std::any_of(file.begin(), file.end(), [](QChar c) { return u";{}'"_s.contains(c); }))
        return u"文件路径含有“;”“{”“}”或“'”，不能用作数据库"_s;
    Transaction check;
    check.dbms = u"ODBC"_s;
    check.autoCommit = false;
    check.dbParm = u"ConnectString='Driver=%1;Database=%2;NoCreat=1;Timeout=2000;StepAPI=1;'"_s.arg(
        u"" PELX_SQLITE_ODBC_DRIVER ""_s, file);
    if (check.connect() != 0) return check.sqlErrText();
    return registerProblem(check);
}

bool linkRegister(const QString& folder, FirstStartQuestions& questions, MessageBoxes& messages) {
    const std::optional<QString> chosen = questions.existingFile();
    if (!chosen) return false;
    // The link needs an absolute target: a relative one would be resolved from the folder that
    // holds the link, not from the current directory.
    const QString file = QFileInfo(*chosen).absoluteFilePath();
    if (const std::optional<QString> problem = fileProblem(file)) {
        messages.message(title, u"%1 不是可用的数据库：%2"_s.arg(file, *problem));
        return false;
    }
    // Linking fails when the name is already taken; nothing is overwritten, and the person gets
    // the choice again.
    if (QFile::link(file, registerFileIn(folder))) return true;
    messages.message(title, u"不能建立链接 %1 → %2"_s.arg(registerFileIn(folder), file));
    return false;
}

}  // namespace

bool provideRegister(const QString& folder, FirstStartQuestions& questions,
                     MessageBoxes& messages) {
    for (;;) {
        bool provided = false;
        switch (questions.choose(folder)) {
            case Choice::NewRegister:
                provided = writeRegister(folder, false, questions, messages);
                break;
            case Choice::DemoRegister:
                provided = writeRegister(folder, true, questions, messages);
                break;
            case Choice::ExistingFile:
                provided = linkRegister(folder, questions, messages);
                break;
            case Choice::Quit:
                // Leaves the function, not just the switch, so quitting is the one way to get
                // false.
                return false;
        }
        if (provided) return true;
    }
}

}  // namespace pelx
