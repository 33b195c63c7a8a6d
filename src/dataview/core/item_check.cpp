/*
 * Checks values against a column's type and text limits before they are stored. checkItemValue
 * takes values from code and returns them in the column's own type, converting integers where the
 * column is numeric. Text length is a separate matter: charFit and checkTypedChar both measure GBK
 * bytes through gbkFit, but only checkTypedChar also applies the character limit and measures text
 * destined for hashing.
 */
#include "dataview/core/item_check.h"

#include "text/gbk.h"

#include <QDate>

#include <limits>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Bool and double are not listed, so a numeric column refuses them as a wrong type instead of
// rounding or converting them.
bool isInteger(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return true;
        default:
            return false;
    }
}

const QString kWrongType = u"数据类型不符"_s;
const QString kOutOfRange = u"数值超出范围"_s;

Expected<QVariant> checkLong(const QVariant& value) {
    if (value.typeId() == QMetaType::Int) return value;
    if (!isInteger(value)) return Failure{kWrongType};
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    // Compared while still 64 bits wide, as the cast below would lose the excess: 3000000000 is
    // refused here.
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return Failure{kOutOfRange};
    return QVariant(int(n));
}

Expected<QVariant> checkDecimal(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Decimal>()) return value;
    if (!isInteger(value)) return Failure{kWrongType};
    constexpr qlonglong limit = 9'999'999'999'999'999LL;  // 16 integer digits
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n > limit || n < -limit) return Failure{kOutOfRange};
    // Decimal counts cents, so 12 becomes 1200; the limit above keeps the product within 64 bits.
    return QVariant::fromValue(Decimal{n * 100});
}

CharFit gbkFit(const QString& text, int width) {
    const std::optional<int> bytes = gbkByteLength(text);
    if (!bytes) return CharFit::NotEncodable;
    // The width counts bytes, not characters: six Chinese characters take 12 bytes in GBK and are
    // too long for a width of 10.
    return *bytes > width ? CharFit::TooLong : CharFit::Fits;
}

}  // namespace

CharFit charFit(const ColumnDef& column, const QString& text) {
    if (column.storedAsHash) return CharFit::Fits;
    return gbkFit(text, column.charWidth);
}

Result checkTypedChar(const ColumnDef& column, const QString& text) {
    // No text has more characters than UTF-16 units: most need no counting.
    if (column.limit > 0 && text.size() > column.limit && text.toUcs4().size() > column.limit)
        return Failure{u"输入的内容超过%1个字符"_s.arg(column.limit)};
    switch (gbkFit(text, column.charWidth)) {
        case CharFit::Fits:
            return {};
        case CharFit::TooLong:
            return Failure{u"输入的内容超过%1个字节"_s.arg(column.charWidth)};
        case CharFit::NotEncodable:
            break;
    }
    return Failure{u"输入的内容含有不能保存的字符"_s};
}

Expected<QVariant> checkItemValue(const ColumnDef& column, const QVariant& value) {
    // An invalid QVariant is NULL and passes for every column type; whether the column may be
    // empty is not decided here.
    if (!value.isValid()) return value;
    switch (column.type) {
        case ValueType::Char:
            if (value.typeId() != QMetaType::QString) return Failure{kWrongType};
            return value;
        case ValueType::Long:
            return checkLong(value);
        case ValueType::Decimal:
            return checkDecimal(value);
        case ValueType::Date:
            if (value.typeId() != QMetaType::QDate || !value.toDate().isValid())
                return Failure{kWrongType};
            return value;
    }
    return value;
}

}  // namespace pelx
