#include "windows/maintenance/required_columns.h"

#include "dataview/widgets/data_view_control.h"
#include "text/runtime_functions.h"
#include "ui/message_boxes.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

bool isNumberType(const QString& type) {
    static const QStringList numbers = {u"decimal"_s, u"int"_s,  u"long"_s,
                                        u"number"_s,  u"real"_s, u"ulong"_s};
    return numbers.contains(type);
}

// The cell as text, read by the column's type word; a null value gives a null
// text. A type the register has no reader for is read as its text.
QString cellText(const DataViewControl& in_dw, int ll_row, const QString& ls_name,
                 const QString& ls_coltype) {
    if (isNumberType(ls_coltype)) {
        const std::optional<double> number = in_dw.getitemnumber(ll_row, ls_name);
        return number ? valueToText(*number) : QString();
    }
    if (ls_coltype == u"date"_s)
        return valueToText(in_dw.getitemdate(ll_row, ls_name), u"yyyy-mm-dd"_s);
    return in_dw.getitemstring(ll_row, ls_name);
}

// "char(50)" gives "char"; a type text without "(" is used as it stands.
QString typeWord(const QString& coltype) {
    const int li_pos = pos(coltype, u"("_s);
    if (li_pos <= 0) return coltype;
    return lower(strip(mid(coltype, 1, li_pos - 1)));
}

}  // namespace

bool f_checkcolumns(const DataViewControl& in_dw, MessageBoxes& messages) {
    const int rows = in_dw.rowcount();
    if (rows == 0) return true;
    const int count = in_dw.describe(u"DataView.Column.Count"_s).toInt();
    for (int li_index = 1; li_index <= count; ++li_index) {
        const QString ls_name = in_dw.describe(u"#%1.Name"_s.arg(li_index));
        if (!lower(in_dw.describe(ls_name + u".Tag"_s)).contains(u'y')) continue;
        const QString ls_coltype = typeWord(in_dw.describe(ls_name + u".Coltype"_s));
        for (int ll_row = 1; ll_row <= rows; ++ll_row) {
            const QString ls_data = cellText(in_dw, ll_row, ls_name, ls_coltype);
            if (!ls_data.isNull() && !strip(ls_data).isEmpty()) continue;
            const QString ls_text = in_dw.describe(ls_name + u"_t.text"_s);
            messages.message(u"提示"_s, u"第"_s + QString::number(ll_row) + u"行,   项目“"_s +
                                            ls_text + u"”  \r\n\r\n没有输入数据,不能保存!"_s);
            return false;
        }
    }
    return true;
}

}  // namespace pelx
