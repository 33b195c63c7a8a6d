#include "windows/maintenance/password_change_window.h"

#include "dataview/core/item_check.h"
#include "db/change_history.h"
#include "db/refusal.h"
#include "db/transaction.h"
#include "model/view_catalog.h"
#include "text/password_hash.h"
#include "text/runtime_functions.h"
#include "ui/globals.h"
#include "ui/message_boxes.h"
#include "ui/password_echo.h"
#include "ui/window_controls.h"
#include "ui/window_units.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kTitle = u"提示"_s;

QLineEdit* makePasswordEdit(QRect geometry, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    echoAsterisks(edit);
    edit->setGeometry(geometry);
    return edit;
}

QLabel* makeLabel(const QString& text, QRect geometry, QLineEdit* field, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setBuddy(field);
    field->setAccessibleName(text.chopped(1));
    return label;
}

// The login takes the password as typed into its form's field: a new password
// that the field would refuse could never log in, and is refused here with the
// field's own reason.
Result loginCanTake(const QString& password) {
    const ViewDef* login = findView(u"dw_login"_s);
    return checkTypedChar(login->columns.at(login->columnIndex(u"pwd"_s)), password);
}

// The change history names the change, never the password nor its hash.
Result recordPasswordChange(Transaction& sqlca, const QString& account) {
    const RowChange change{
        u"用户管理"_s, account, ChangeKind::Changed, {passwordChange(u"密码"_s)}};
    return recordChanges(sqlca, u"密码修改"_s, {change});
}

}  // namespace

PasswordChangeWindow::PasswordChangeWindow(Globals& globals, QWidget* parent)
    : QWidget(parent), globals_(globals) {
    setObjectName(u"w_xgmm"_s);
    setWindowTitle(u"修改密码"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    useButtonFace(this);
    setFont(windowFont());
    createControls();
}

void PasswordChangeWindow::createControls() {
    cb_2 = makeButton(u"关闭"_s, unitsToPixels(763, 548, 320, 88), this);
    cb_1 = makeButton(u"确定"_s, unitsToPixels(114, 544, 320, 88), this);
    sle_3 = makePasswordEdit(unitsToPixels(398, 340, 741, 92), this);
    sle_2 = makePasswordEdit(unitsToPixels(398, 228, 741, 92), this);
    sle_1 = makePasswordEdit(unitsToPixels(398, 116, 741, 92), this);
    st_3 = makeLabel(u"密码确认："_s, unitsToPixels(105, 372, 311, 52), sle_3, this);
    st_2 = makeLabel(u"新 密 码："_s, unitsToPixels(105, 252, 315, 52), sle_2, this);
    st_1 = makeLabel(u"原始密码："_s, unitsToPixels(105, 136, 311, 52), sle_1, this);
    gb_1 = new QGroupBox(this);
    gb_1->setGeometry(unitsToPixels(27, 52, 1189, 424));
    gb_1->setEnabled(false);
    gb_1->lower();
    const QList<std::pair<QObject*, QString>> names = {
        {cb_2, u"cb_2"_s},   {cb_1, u"cb_1"_s},   {sle_3, u"sle_3"_s},
        {sle_2, u"sle_2"_s}, {sle_1, u"sle_1"_s}, {st_3, u"st_3"_s},
        {st_2, u"st_2"_s},   {st_1, u"st_1"_s},   {gb_1, u"gb_1"_s}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    setTabOrder(sle_1, sle_2);
    setTabOrder(sle_2, sle_3);
    setTabOrder(sle_3, cb_1);
    setTabOrder(cb_1, cb_2);
    sle_1->setFocus();

    connect(cb_1, &QPushButton::clicked, this, &PasswordChangeWindow::changePassword);
    connect(cb_2, &QPushButton::clicked, this, [this] { closeWindow(this); });
}

void PasswordChangeWindow::changePassword() {
    const QString xmm = strip(sle_2->text());
    const QString qrmm = strip(sle_3->text());
    if (!oldPasswordMatches(strip(sle_1->text()))) {
        globals_.messages->message(kTitle, u"您输入的原始密码不正确"_s);
        sle_1->clear();
        sle_1->setFocus();
        return;
    }
    if (xmm != qrmm) {
        globals_.messages->message(kTitle, u"您输入的两次密码不一致!"_s);
        return;
    }
    if (Result taken = loginCanTake(xmm); !taken) {
        globals_.messages->message(kTitle, taken.error());
        sle_2->setFocus();
        return;
    }
    // The login refuses an empty password, so an account given one is locked out.
    if (xmm.isEmpty() &&
        globals_.messages->ask(kTitle, u"新密码为空，将无法登陆。仍要修改吗？"_s) != 1)
        return;
    if (const Result written = writePassword(xmm); !written) {
        globals_.messages->message(kTitle,
                                   u"密码修改失败"_s + u'\n' + explainFailure(written.failure()));
        return;
    }
    globals_.messages->message(kTitle, u"密码修改成功"_s);
    closeWindow(this);
}

// When no account has the code, the stored password reads as empty, as the
// read leaves it; a null one never matches. A password kept in the clear (not
// yet replaced by the login) is compared as it stands.
bool PasswordChangeWindow::oldPasswordMatches(const QString& typed) {
    Row values;
    const int rc = globals_.sqlca->selectInto(u"select 密码 from 用户管理 where 编号 = ?"_s,
                                              {{ValueType::Char, globals_.gs_user}},
                                              {ValueType::Char}, values);
    stored_.reset();
    if (rc == 0 && !values.value(0).isValid()) return false;
    if (rc == 0) stored_ = values.value(0).toString();
    const QString ymm = stored_.value_or(u""_s);
    if (isPasswordHash(ymm)) return verifyPassword(ymm, typed);
    return ymm == typed;
}

// The write finds the account by its code and by the password verified, so that
// a password another desk changed meanwhile is not written over. A write that
// changes no row (that, or the account renamed or deleted meanwhile) fails like
// a refused one; a failed write or commit is rolled back, so that it holds no lock.
Result PasswordChangeWindow::writePassword(const QString& xmm) {
    const QString hash = hashPassword(xmm);
    if (hash.isNull()) return Failure{u"新密码无法加密"_s};
    Transaction& sqlca = *globals_.sqlca;
    sqlca.execute(u"update 用户管理 set 密码 = ? where 编号 = ? and 密码 = ?"_s,
                  {{ValueType::Char, hash},
                   {ValueType::Char, globals_.gs_user},
                   {ValueType::Char, stored_.value_or(u""_s)}});
    Failure refused;
    if (sqlca.sqlCode() != 0)
        refused = Failure{sqlca.sqlErrText(), sqlca.sqlDbCode()};
    else if (sqlca.sqlNRows() == 0)
        refused = Failure{stored_ ? u"密码已被其他用户修改，请重新输入"_s
                                  : u"账户“%1”已不存在"_s.arg(globals_.gs_user)};
    else if (Result recorded = recordPasswordChange(sqlca, globals_.gs_user); !recorded)
        refused = recorded.failure();
    else if (sqlca.commit() != 0)
        refused = Failure{sqlca.sqlErrText(), sqlca.sqlDbCode()};
    else
        return {};
    sqlca.rollback();
    return refused;
}

QWidget* makePasswordChangeWindow(Globals& globals) {
    return new PasswordChangeWindow(globals);
}

}  // namespace pelx
