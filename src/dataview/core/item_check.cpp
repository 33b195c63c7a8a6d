#include "dataview/core/item_check.h"

#include "text/gbk.h"

#include <QDate>

#include <limits>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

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

std::optional<QString> checkLong(QVariant& value) {
    if (value.typeId() == QMetaType::Int) return std::nullopt;
    if (!isInteger(value)) return u"数据类型不符"_s;
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return u"数值超出范围"_s;
    value = int(n);
    return std::nullopt;
}

std::optional<QString> checkDecimal(QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Decimal>()) return std::nullopt;
    if (!isInteger(value)) return u"数据类型不符"_s;
    constexpr qlonglong limit = 9'999'999'999'999'999LL;  // 16 integer digits
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n > limit || n < -limit) return u"数值超出范围"_s;
    value = QVariant::fromValue(Decimal{n * 100});
    return std::nullopt;
}

}  // namespace

CharFit charFit(const ColumnDef& column, const QString& text) {
    if (column.storedAsHash) return CharFit::Fits;
    const std::optional<int> bytes = gbkByteLength(text);
    if (!bytes) return CharFit::NotEncodable;
    return *bytes > column.charWidth ? CharFit::TooLong : CharFit::Fits;
}

std::optional<QString> charRefusal(const ColumnDef& column, const QString& text) {
    if (column.storedAsHash) return std::nullopt;
    if (column.limit > 0 && text.toUcs4().size() > column.limit)
        return u"输入的内容超过%1个字符"_s.arg(column.limit);
    switch (charFit(column, text)) {
        case CharFit::Fits:
            return std::nullopt;
        case CharFit::TooLong:
            return u"输入的内容超过%1个字节"_s.arg(column.charWidth);
        case CharFit::NotEncodable:
            break;
    }
    return u"输入的内容含有不能保存的字符"_s;
}

std::optional<QString> checkItemValue(const ColumnDef& column, QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    switch (column.type) {
        case ValueType::Char:
            if (value.typeId() != QMetaType::QString) return u"数据类型不符"_s;
            return std::nullopt;
        case ValueType::Long:
            return checkLong(value);
        case ValueType::Decimal:
            return checkDecimal(value);
        case ValueType::Date:
            if (value.typeId() != QMetaType::QDate || !value.toDate().isValid())
                return u"数据类型不符"_s;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace pelx
