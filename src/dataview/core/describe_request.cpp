/*
 * Answers text queries about a view definition and parses requests to change a column's protect
 * flag. Both entry points split the object from the attribute at the first dot and resolve the
 * object through columnOf, so a column name and "#n" work alike in either. No state changes here:
 * parseModify returns the column and flag for its caller to apply.
 */
#include "dataview/core/describe_request.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kUnknown = u"!"_s;

bool sameWord(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A column given by name or as "#n" (1-based, definition order); -1 when none.
int columnOf(const ViewDef& view, const QString& object) {
    // "#3" gives index 2, while "#0", "#x" and a number past the last column give -1.
    if (!object.startsWith(u'#')) return view.columnIndex(object);
    bool ok = false;
    const int number = object.mid(1).toInt(&ok);
    return ok && number >= 1 && number <= view.columns.size() ? number - 1 : -1;
}

QString columnAttribute(const ColumnDef& column, bool isProtected, const QString& attribute) {
    if (sameWord(attribute, u"Name"_s)) return column.name;
    if (sameWord(attribute, u"Tag"_s)) return column.tag;
    if (sameWord(attribute, u"Coltype"_s)) return typeText(column.type, column.charWidth);
    if (sameWord(attribute, u"Protect"_s)) return isProtected ? u"1"_s : u"0"_s;
    return kUnknown;
}

// "col_t.text": the text of a column's label object, named after its column
// unless it has a name of its own.
QString labelAttribute(const ViewDef& view, const QString& object, const QString& attribute) {
    if (!sameWord(attribute, u"text"_s)) return kUnknown;
    for (const ColumnDef& column : view.columns)
        if (column.labelObject() == object) return column.label;
    return kUnknown;
}

}  // namespace

QString describeView(const ViewDef& view, const QList<bool>& protect, const QString& request) {
    const QString text = request.trimmed();
    // Tested before the split, which would otherwise take "DataView" for the object and
    // "Column.Count" for the attribute.
    if (sameWord(text, u"DataView.Column.Count"_s)) return QString::number(view.columns.size());
    const qsizetype dot = text.indexOf(u'.');
    if (dot <= 0) return kUnknown;
    const QString object = text.left(dot);
    const QString attribute = text.mid(dot + 1);
    const int index = columnOf(view, object);
    // Labels are tried only when no column matches, so a column wins over a label object of the
    // same name.
    if (index < 0) return labelAttribute(view, object, attribute);
    // value() gives false for an index past the end of `protect`, so a shorter list reads as
    // unprotected.
    return columnAttribute(view.columns.at(index), protect.value(index), attribute);
}

Expected<ProtectChange> parseModify(const ViewDef& view, const QString& request) {
    const qsizetype equals = request.indexOf(u'=');
    // Without "=" the index is -1 and left(-1) keeps the whole text, so object and attribute are
    // still checked before the empty value is refused.
    const QString target = request.left(equals).trimmed();
    const QString value = equals < 0 ? QString() : request.mid(equals + 1).trimmed();
    const qsizetype dot = target.indexOf(u'.');
    const QString object = dot < 0 ? target : target.left(dot);
    const int index = columnOf(view, object);
    if (index < 0) return Failure{u"列“%1”不存在"_s.arg(object)};
    if (dot < 0 || !sameWord(target.mid(dot + 1), u"protect"_s))
        return Failure{u"不能修改“%1”"_s.arg(target)};
    if (value != u"0"_s && value != u"1"_s) return Failure{u"protect的值“%1”无效"_s.arg(value)};
    return ProtectChange{index, value == u"1"_s};
}

}  // namespace pelx
