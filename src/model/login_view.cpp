/*
 * Describes the two-line login form in code: one line picks an account from a list, the other
 * takes the password. Both columns pass through the same placing helper, and the view is then set
 * up as a freeform layout that retrieves nothing.
 */
#include "model/login_view.h"

#include "model/column_builders.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr int kLabelX = 119;
constexpr int kLabelWidth = 283;
constexpr int kLabelHeight = 60;
constexpr int kFieldX = 421;
constexpr int kFieldWidth = 672;
constexpr int kFieldHeight = 72;

// Works on its own copy of the column. Both lines share the x positions and sizes, so a caller
// chooses only the two heights.
ColumnDef placed(ColumnDef column, const QString& label, int labelY, int fieldY) {
    column.label = label;
    column.labelRect = {kLabelX, labelY, kLabelWidth, kLabelHeight};
    column.field = {kFieldX, fieldY, kFieldWidth, kFieldHeight};
    column.border = FieldBorder::Lowered;
    return column;
}

// The account list shows 用户名 and holds the account code 编号.
ColumnDef accountColumn() {
    return placed(listColumn(u"name"_s, 0, 10, u"d_user"_s, u"编号"_s, u"用户名"_s), u"登陆用户"_s,
                  8, 4);
}

// The typed text itself: the login compares it, nothing is saved.
ColumnDef passwordColumn() {
    ColumnDef c = textColumn(u"pwd"_s, 0, 20);
    c.charWidth = kPasswordBytes;
    c.edit = EditStyle::Password;
    c.limit = 0;
    return placed(c, u"登陆密码"_s, 140, 132);
}

}  // namespace

ViewDef loginView() {
    ViewDef v;
    v.name = u"dw_login"_s;
    v.layout = Layout::Freeform;
    v.retrieves = false;
    v.columns = {accountColumn(), passwordColumn()};
    v.headerHeight = 0;
    // The lower field ends at 132 + 72 = 204, so both lines fit.
    v.detailHeight = 272;
    v.background = Background::ButtonFace;
    return v;
}

}  // namespace pelx
