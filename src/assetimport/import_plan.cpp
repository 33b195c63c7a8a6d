/*
 * Decides, without writing anything, which rows of a sheet the card can take. planImport() runs a
 * Planner once over the data rows: importedValue() converts each mapped cell, then the row's key
 * is checked, and the row ends up either accepted with its values or refused with its reasons
 * joined. Key lines and offered code values are remembered across rows, so the outcome for a row
 * can depend on the rows above it.
 */
#include "assetimport/import_plan.h"

#include "dataview/core/field_name.h"
#include "dataview/core/item_text.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// A date as the card's own parsing reads it: yyyy年m月d日 as yyyy-m-d, and a
// spreadsheet's day number as its date.
QString dateText(const Cell& cell, bool date1904) {
    static const QRegularExpression chinese(
        u"^\\s*([0-9]{4})年([0-9]{1,2})月([0-9]{1,2})日\\s*$"_s);
    static const QRegularExpression dayNumber(u"^\\s*[0-9]+(\\.[0-9]+)?\\s*$"_s);
    // A cell the sheet gives as a date is yyyy-mm-dd already, and a text without
    // 年 or with a dash is neither form: most dates need no matching.
    if (cell.kind == CellKind::Date) return cell.text;
    if (cell.text.contains(u'年')) {
        if (const QRegularExpressionMatch m = chinese.match(cell.text); m.hasMatch())
            return m.captured(1) + u'-' + m.captured(2) + u'-' + m.captured(3);
    }
    // In the 1900 date system “45000” is 2023-03-15. A number that gives no valid date stays as
    // typed and is left to the card's parser.
    if (!cell.text.contains(u'-') && dayNumber.match(cell.text).hasMatch()) {
        const QDate date = serialDate(cell.text.trimmed().toDouble(), date1904);
        if (date.isValid()) return date.toString(u"yyyy-MM-dd"_s);
    }
    return cell.text;
}

class Planner {
public:
    Planner(const ImportSource& source, bool addCodes)
        : source_(source), key_(source.card.columnIndex(source.card.key)) {
        plan_.addCodes = addCodes;
    }

    ImportPlan plan() {
        for (int r = 1; r < source_.sheet.rows.size(); ++r) check(r);
        return std::move(plan_);
    }

private:
    void check(int r) {
        const SheetRow& row = source_.sheet.rows.at(r);
        // The values start as invalid QVariants, which is what unmapped columns keep.
        QVariantList values(source_.card.columns.size());
        QStringList reasons;
        QList<NewCode> unknown;
        QStringList unknownReasons;
        for (int f = 0; f < source_.mapping.size(); ++f) {
            const int c = source_.mapping.at(f);
            if (c < 0) continue;
            const ColumnDef& column = source_.card.columns.at(c);
            // A row may be shorter than the mapping; its missing cells are read as this default
            // one.
            static const Cell kEmpty;
            const Expected<QVariant> value = importedValue(
                column, f < row.cells.size() ? row.cells.at(f) : kEmpty, source_.sheet.date1904);
            if (!value) {
                reasons << value.error();
                continue;
            }
            values[c] = *value;
            const ViewDef* list = source_.codes.listOf(column);
            if (!list || !value->isValid() || source_.codes.holds(*list, value->toString()))
                continue;
            unknown << NewCode{list, value->toString()};
            unknownReasons << u"%1“%2”不在代码表“%3”中"_s.arg(fieldName(column), value->toString(),
                                                              codeTableName(*list));
        }
        // A key cell that is unmapped or failed to convert leaves an empty key here, so the row is
        // also reported as lacking its number. The card's key must be one of its columns, since
        // key_ indexes the values directly.
        const QString key = values.at(key_).toString();
        if (const QString keyReason = checkKey(key, row.line); !keyReason.isEmpty())
            reasons.prepend(keyReason);
        // Codes are collected only from rows with no other fault, and also when addCodes is false,
        // so the plan shows which codes would have to be added.
        if (reasons.isEmpty()) offer(unknown);
        if (reasons.isEmpty() && (unknown.isEmpty() || plan_.addCodes)) {
            plan_.acceptedRows << r;
            plan_.values << values;
            return;
        }
        plan_.refused << RefusedRow{r, row.line, key, (reasons + unknownReasons).join(u"；"_s)};
    }

    QString checkKey(const QString& key, int line) {
        const QString name = fieldName(source_.card.columns.at(key_));
        if (key.trimmed().isEmpty()) return u"没有"_s + name;
        if (source_.registerKeys.contains(key)) return u"%1“%2”已在登记簿中"_s.arg(name, key);
        const auto first = firstLine_.constFind(key);
        if (first != firstLine_.cend())
            return u"%1“%2”在第%3行已经出现"_s.arg(name, key).arg(*first);
        firstLine_.insert(key, line);
        return QString();
    }

    // Each new value once, grouped by its list in the card's order.
    void offer(const QList<NewCode>& codes) {
        for (const NewCode& code : codes) {
            QSet<QString>& offered = offered_[code.list->name];
            if (offered.contains(code.value)) continue;
            offered.insert(code.value);
            // Walks back past codes of later lists: with lists A, B and codes A1, B1, a new A2
            // starts at 2, passes B1 and lands at 1, giving A1, A2, B1.
            qsizetype at = plan_.newCodes.size();
            const qsizetype order = source_.codes.views().indexOf(code.list);
            while (at > 0 && source_.codes.views().indexOf(plan_.newCodes.at(at - 1).list) > order)
                --at;
            plan_.newCodes.insert(at, code);
        }
    }

    const ImportSource& source_;
    const int key_;
    ImportPlan plan_;
    QHash<QString, int> firstLine_;
    QHash<QString, QSet<QString>> offered_;
};

}  // namespace

Expected<QVariant> importedValue(const ColumnDef& column, const Cell& cell, bool date1904) {
    if (cell.kind == CellKind::Empty) return QVariant();
    const QString text = column.type == ValueType::Date ? dateText(cell, date1904) : cell.text;
    const Expected<QVariant> value = parseItemText(column, text);
    if (value) return value;
    // A refused number or date names its field already.
    const QString reason = column.type == ValueType::Char
                               ? fieldName(column) + u"："_s + value.error()
                               : value.error();
    // Quotes the cell as the file has it, not the text dateText() made of it.
    return Failure{reason + u"（“%1”）"_s.arg(cell.text)};
}

ImportPlan planImport(const ImportSource& source, bool addCodes) {
    return Planner(source, addCodes).plan();
}

}  // namespace pelx
