/*
 * Packs a row's values into one heap block and reads them back singly, by column list or all
 * together. The block starts with the number of values as a varint, followed by each value's tag
 * and payload, with no table of offsets, so reaching a column means skipping those before it. The
 * constructor first chooses each value's kind and adds up the sizes, then writes into a block of
 * exactly that size. That ties payloadSize to write, and write to read and skip: a change to one
 * kind's layout has to be made in all four. Single-column reads need a non-empty row and a column
 * within it, as neither is checked.
 */
#include "dataview/core/packed_row.h"

#include "db/value_type.h"

#include <QDataStream>
#include <QDate>
#include <QIODevice>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pelx {
namespace {

// A tag from kShortLatin on is a short text's tag and its length together.
enum Tag : quint8 {
    Null,
    NullText,
    LongLatin,
    LongText,
    Integer,
    Real,
    WholeReal,
    Cents,
    Day,
    Streamed,
    // Lengths 0 to 63 fill 0x40 to 0x7f for one-byte characters and 0x80 to 0xbf for UTF-16, so
    // the plain tags above must stay below 0x40.
    kShortLatin = 0x40,
    kShortText = 0x80,
};

constexpr qsizetype kShortLength = 0x40;

// Moves the sign into the lowest bit so that small negative numbers stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. The right shift yields all ones for a negative value, which flips the
// other bits.
quint64 zigzag(qint64 value) {
    return (quint64(value) << 1) ^ quint64(value >> 63);
}

// The lowest bit selects the mask: 5 gives 2 ^ -1 = -3, and 4 gives 2 ^ 0 = 2.
qint64 unzigzag(quint64 value) {
    return qint64(value >> 1) ^ -qint64(value & 1);
}

// Counts the bytes writeVarint will produce, seven bits to a byte: 127 takes one and 128 takes
// two.
qsizetype varintSize(quint64 value) {
    qsizetype size = 1;
    for (; value >= 0x80; value >>= 7) ++size;
    return size;
}

// Low bits go first, and a set high bit means that more bytes follow: 300 is written as 0xAC 0x02.
char* writeVarint(char* at, quint64 value) {
    for (; value >= 0x80; value >>= 7) *at++ = char(quint8(value) | 0x80);
    *at++ = char(value);
    return at;
}

// Leaves `at` after the last byte. It stops only at a byte below 0x80, so `at` must stand at the
// start of a varint: 0xAC 0x02 gives 44 + (2 << 7) = 300.
quint64 readVarint(const char*& at) {
    quint64 value = 0;
    for (int shift = 0;; shift += 7) {
        const quint8 byte = quint8(*at++);
        value |= quint64(byte & 0x7f) << shift;
        if (byte < 0x80) return value;
    }
}

// A value of any other type, such as a computation may give, as QDataStream writes it.
QByteArray streamed(const QVariant& value) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

// Gives the text without copying it; the value must hold a QString, since the cast does not check.
const QString& textOf(const QVariant& value) {
    return *static_cast<const QString*>(value.constData());
}

bool isLatin(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0xff) return false;
    return true;
}

// A whole number that a double holds exactly and that reads back as the same
// double (not -0, which compares equal to 0).
bool isWhole(double value) {
    // NaN and the infinities fail the first comparison and so are kept as Real, in their full
    // eight bytes.
    return std::fabs(value) < 0x1p53 && value == std::trunc(value) &&
           !(value == 0 && std::signbit(value));
}

// The kind of value, the short texts' lengths not yet in it.
Tag kindOf(const QVariant& value) {
    if (!value.isValid()) return Null;
    switch (value.typeId()) {
        case QMetaType::QString: {
            const QString& text = textOf(value);
            // Null is told apart from empty: an empty text that is not null goes on and gets the
            // tag 0x40, a Latin text of length 0.
            if (text.isNull()) return NullText;
            const bool latin = isLatin(text);
            if (text.size() < kShortLength) return latin ? kShortLatin : kShortText;
            return latin ? LongLatin : LongText;
        }
        case QMetaType::Int:
            return Integer;
        case QMetaType::Double:
            return isWhole(value.toDouble()) ? WholeReal : Real;
        case QMetaType::QDate:
            return Day;
    }
    // Decimal's type id is not a compile-time constant, so it cannot be a case label above.
    return value.metaType() == QMetaType::fromType<Decimal>() ? Cents : Streamed;
}

qsizetype charSize(Tag kind) {
    return kind == kShortText || kind == LongText ? qsizetype(sizeof(QChar)) : 1;
}

// The bytes of the value after its tag.
qsizetype payloadSize(Tag kind, const QVariant& value) {
    switch (kind) {
        case Null:
        case NullText:
            return 0;
        case kShortLatin:
        case kShortText:
            return textOf(value).size() * charSize(kind);
        case LongLatin:
        case LongText: {
            const qsizetype size = textOf(value).size();
            return varintSize(quint64(size)) + size * charSize(kind);
        }
        case Integer:
            return varintSize(zigzag(value.toInt()));
        case Real:
            return sizeof(double);
        case WholeReal:
            return varintSize(zigzag(qint64(value.toDouble())));
        case Cents:
            return varintSize(zigzag(value.value<Decimal>().cents));
        case Day:
            return varintSize(zigzag(value.toDate().toJulianDay()));
        case Streamed: {
            const qsizetype size = streamed(value).size();
            return varintSize(quint64(size)) + size;
        }
    }
    return 0;
}

char* writeChars(char* at, const QString& text, Tag kind) {
    if (charSize(kind) == 1) {
        // The narrowing loses nothing, since kindOf picks a one-byte kind only when every
        // character is at most 0xff.
        for (QChar c : text) *at++ = char(quint8(c.unicode()));
        return at;
    }
    const size_t bytes = size_t(text.size()) * sizeof(QChar);
    std::memcpy(at, text.constData(), bytes);
    return at + bytes;
}

// Writes the tag and the payload and returns the position after them. A short text has its length
// added to the tag: "abc" takes four bytes, 0x43 and its three characters.
char* write(char* at, Tag kind, const QVariant& value) {
    if (kind == kShortLatin || kind == kShortText) {
        *at++ = char(kind + textOf(value).size());
        return writeChars(at, textOf(value), kind);
    }
    *at++ = char(kind);
    switch (kind) {
        case LongLatin:
        case LongText:
            at = writeVarint(at, quint64(textOf(value).size()));
            return writeChars(at, textOf(value), kind);
        case Integer:
            return writeVarint(at, zigzag(value.toInt()));
        case Real: {
            const double number = value.toDouble();
            // Copied by bytes because the position in the block need not be aligned for a double.
            std::memcpy(at, &number, sizeof number);
            return at + sizeof number;
        }
        case WholeReal:
            return writeVarint(at, zigzag(qint64(value.toDouble())));
        case Cents:
            return writeVarint(at, zigzag(value.value<Decimal>().cents));
        case Day:
            return writeVarint(at, zigzag(value.toDate().toJulianDay()));
        case Streamed: {
            const QByteArray bytes = streamed(value);
            at = writeVarint(at, quint64(bytes.size()));
            std::memcpy(at, bytes.constData(), size_t(bytes.size()));
            return at + bytes.size();
        }
        default:
            return at;
    }
}

// A text's kind and length from its tag (and, for a long one, the bytes after it).
bool textTag(quint8 tag, const char*& at, Tag& kind, qsizetype& size) {
    if (tag >= kShortText) {
        kind = kShortText;
        size = tag - kShortText;
    } else if (tag >= kShortLatin) {
        kind = kShortLatin;
        size = tag - kShortLatin;
    } else if (tag == LongLatin || tag == LongText) {
        kind = Tag(tag);
        size = qsizetype(readVarint(at));
    } else {
        return false;
    }
    return true;
}

QString readChars(const char*& at, Tag kind, qsizetype size) {
    QString text(size, Qt::Uninitialized);
    if (charSize(kind) == 1) {
        QChar* to = text.data();
        for (qsizetype i = 0; i < size; ++i) to[i] = QChar(char16_t(quint8(at[i])));
    } else {
        std::memcpy(text.data(), at, size_t(size) * sizeof(QChar));
    }
    at += size * charSize(kind);
    return text;
}

// The value that starts at `at`; `at` then points past it.
QVariant read(const char*& at) {
    const quint8 tag = quint8(*at++);
    Tag kind;
    qsizetype size;
    if (textTag(tag, at, kind, size)) return readChars(at, kind, size);
    switch (Tag(tag)) {
        case NullText:
            return QString();
        case Integer:
            // The cast brings back an Int variant, the type that was packed, rather than a 64-bit
            // one.
            return int(unzigzag(readVarint(at)));
        case Real: {
            double number;
            std::memcpy(&number, at, sizeof number);
            at += sizeof number;
            return number;
        }
        case WholeReal:
            return double(unzigzag(readVarint(at)));
        case Cents:
            return QVariant::fromValue(Decimal{unzigzag(readVarint(at))});
        case Day:
            return QDate::fromJulianDay(unzigzag(readVarint(at)));
        case Streamed: {
            const qsizetype bytes = qsizetype(readVarint(at));
            QVariant value;
            // The array only refers to the block's bytes without copying them, which suffices
            // because the value is read out before the block can change.
            QDataStream in(QByteArray::fromRawData(at, bytes));
            in >> value;
            at += bytes;
            return value;
        }
        default:
            return QVariant();
    }
}

// Past the value that starts at `at`, without making it.
const char* skip(const char* at) {
    const quint8 tag = quint8(*at++);
    Tag kind;
    qsizetype size;
    if (textTag(tag, at, kind, size)) return at + size * charSize(kind);
    switch (Tag(tag)) {
        case Integer:
        case WholeReal:
        case Cents:
        case Day:
            readVarint(at);
            return at;
        case Real:
            return at + sizeof(double);
        case Streamed: {
            const qsizetype bytes = qsizetype(readVarint(at));
            return at + bytes;
        }
        // Null and NullText have nothing after the tag.
        default:
            return at;
    }
}

}  // namespace

PackedRow::PackedRow(const QVariantList& values) {
    QVarLengthArray<Tag, 32> kinds;
    qsizetype size = varintSize(quint64(values.size()));
    for (const QVariant& value : values) {
        // Kept for the second pass, so that texts are not scanned again for wide characters.
        kinds.append(kindOf(value));
        size += 1 + payloadSize(kinds.last(), value);
    }
    // Left uninitialised, as the writes below fill every byte. NULL, 5 and "abc" take 1 + 1 + 2 +
    // 4 = 8 bytes, the first being the count. An empty list still gets a one-byte block, so such a
    // row is not isEmpty().
    bytes_ = std::make_unique_for_overwrite<char[]>(size_t(size));
    char* at = writeVarint(bytes_.get(), quint64(values.size()));
    for (qsizetype c = 0; c < values.size(); ++c) at = write(at, kinds[c], values[c]);
}

PackedRow::PackedRow(const PackedRow& other) {
    *this = other;
}

PackedRow& PackedRow::operator=(const PackedRow& other) {
    // Without this test, self-assignment would replace the block with an uninitialised one before
    // copying from it.
    if (this == &other) return *this;
    if (!other.bytes_) {
        bytes_.reset();
        return *this;
    }
    const qsizetype size = other.byteSize();
    bytes_ = std::make_unique_for_overwrite<char[]>(size_t(size));
    std::memcpy(bytes_.get(), other.bytes_.get(), size_t(size));
    return *this;
}

// The size is not stored but found by walking over all values, so a copy costs a walk as well as
// the memcpy. The row must have a block, which operator= checks first.
qsizetype PackedRow::byteSize() const {
    const char* at = bytes_.get();
    const quint64 count = readVarint(at);
    for (quint64 c = 0; c < count; ++c) at = skip(at);
    return at - bytes_.get();
}

const char* PackedRow::start(qsizetype column) const {
    const char* at = bytes_.get();
    readVarint(at);
    for (qsizetype c = 0; c < column; ++c) at = skip(at);
    return at;
}

QVariant PackedRow::at(qsizetype column) const {
    const char* at = start(column);
    return read(at);
}

std::optional<qint64> PackedRow::countAt(qsizetype column, ValueType type) const {
    const char* at = start(column);
    const quint8 tag = quint8(*at++);
    // The tag must fit the type asked for: a double in a long column gives nullopt, even when it
    // is a whole number.
    if (type == ValueType::Long && tag == Integer) return int(unzigzag(readVarint(at)));
    if (type == ValueType::Decimal && tag == Cents) return unzigzag(readVarint(at));
    if (type == ValueType::Date && tag == Day) {
        const qint64 day = unzigzag(readVarint(at));
        // An invalid QDate inside a valid QVariant is packed as Day too; it counts as no value
        // here.
        if (QDate::fromJulianDay(day).isValid()) return day;
    }
    return std::nullopt;
}

bool PackedRow::textAt(qsizetype column, QString& text) const {
    const char* at = start(column);
    const quint8 tag = quint8(*at++);
    Tag kind;
    qsizetype size;
    // On false, `text` keeps what it held before.
    if (!textTag(tag, at, kind, size)) return false;
    text.resize(size);
    QChar* to = text.data();
    if (charSize(kind) == 1) {
        for (qsizetype i = 0; i < size; ++i) to[i] = QChar(char16_t(quint8(at[i])));
    } else {
        std::memcpy(to, at, size_t(size) * sizeof(QChar));
    }
    return true;
}

QVariantList PackedRow::at(const QList<int>& columns) const {
    // The walk need go no further than the highest column asked for; with no columns, -1 makes
    // both loops do nothing.
    const int last = columns.isEmpty() ? -1 : *std::max_element(columns.cbegin(), columns.cend());
    QVarLengthArray<const char*, 32> starts;
    const char* at = bytes_.get();
    readVarint(at);
    for (int c = 0; c <= last; ++c) {
        starts.append(at);
        if (c < last) at = skip(at);
    }
    QVariantList values;
    values.reserve(columns.size());
    for (int column : columns) {
        // read moves this copy of the pointer and not the stored start, so a column listed twice
        // is read correctly both times.
        const char* start = starts[column];
        values.append(read(start));
    }
    return values;
}

QVariantList PackedRow::values() const {
    if (!bytes_) return {};
    const char* at = bytes_.get();
    const qsizetype count = qsizetype(readVarint(at));
    QVariantList values;
    values.reserve(count);
    // read leaves `at` at the next value, so no start has to be looked up.
    for (qsizetype c = 0; c < count; ++c) values.append(read(at));
    return values;
}

}  // namespace pelx
