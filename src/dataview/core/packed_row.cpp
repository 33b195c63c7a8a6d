#include "dataview/core/packed_row.h"

#include "db/value_type.h"

#include <QDataStream>
#include <QDate>
#include <QIODevice>

#include <cstring>

namespace pelx {
namespace {

enum Tag : char { Null, NullText, ShortText, LongText, Integer, Real, Cents, Day, Streamed };

constexpr qsizetype kShortText = 255;

template <typename T>
T load(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename T>
char* store(char* at, T value) {
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

// A value of any other type, such as a computation may give, as QDataStream writes it.
QByteArray streamed(const QVariant& value) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

Tag tagOf(const QVariant& value) {
    if (!value.isValid()) return Null;
    switch (value.typeId()) {
        case QMetaType::QString: {
            const QString& text = *static_cast<const QString*>(value.constData());
            if (text.isNull()) return NullText;
            return text.size() <= kShortText ? ShortText : LongText;
        }
        case QMetaType::Int:
            return Integer;
        case QMetaType::Double:
            return Real;
        case QMetaType::QDate:
            return Day;
    }
    return value.metaType() == QMetaType::fromType<Decimal>() ? Cents : Streamed;
}

qsizetype textBytes(const QVariant& value) {
    return static_cast<const QString*>(value.constData())->size() * qsizetype(sizeof(QChar));
}

qsizetype payloadSize(Tag tag, const QVariant& value) {
    switch (tag) {
        case Null:
        case NullText:
            return 0;
        case ShortText:
            return 1 + textBytes(value);
        case LongText:
            return qsizetype(sizeof(quint32)) + textBytes(value);
        case Integer:
            return sizeof(qint32);
        case Real:
        case Cents:
        case Day:
            return sizeof(qint64);
        case Streamed:
            return qsizetype(sizeof(quint32)) + streamed(value).size();
    }
    return 0;
}

char* writeText(char* at, const QString& text) {
    const qsizetype bytes = text.size() * qsizetype(sizeof(QChar));
    at = text.size() <= kShortText ? store(at, quint8(text.size()))
                                   : store(at, quint32(text.size()));
    std::memcpy(at, text.constData(), size_t(bytes));
    return at + bytes;
}

char* write(char* at, Tag tag, const QVariant& value) {
    *at++ = tag;
    switch (tag) {
        case Null:
        case NullText:
            return at;
        case ShortText:
        case LongText:
            return writeText(at, *static_cast<const QString*>(value.constData()));
        case Integer:
            return store(at, qint32(value.toInt()));
        case Real:
            return store(at, value.toDouble());
        case Cents:
            return store(at, qint64(value.value<Decimal>().cents));
        case Day:
            return store(at, qint64(value.toDate().toJulianDay()));
        case Streamed: {
            const QByteArray bytes = streamed(value);
            at = store(at, quint32(bytes.size()));
            std::memcpy(at, bytes.constData(), size_t(bytes.size()));
            return at + bytes.size();
        }
    }
    return at;
}

// The value that starts at `at`; `at` then points past it.
QVariant read(const char*& at) {
    const Tag tag = Tag(*at++);
    switch (tag) {
        case Null:
            return QVariant();
        case NullText:
            return QString();
        case ShortText:
        case LongText: {
            const qsizetype size = tag == ShortText ? load<quint8>(at) : load<quint32>(at);
            at += tag == ShortText ? sizeof(quint8) : sizeof(quint32);
            QString text(size, Qt::Uninitialized);
            std::memcpy(text.data(), at, size_t(size) * sizeof(QChar));
            at += size * qsizetype(sizeof(QChar));
            return text;
        }
        case Integer:
            at += sizeof(qint32);
            return int(load<qint32>(at - sizeof(qint32)));
        case Real:
            at += sizeof(double);
            return load<double>(at - sizeof(double));
        case Cents:
            at += sizeof(qint64);
            return QVariant::fromValue(Decimal{load<qint64>(at - sizeof(qint64))});
        case Day:
            at += sizeof(qint64);
            return QDate::fromJulianDay(load<qint64>(at - sizeof(qint64)));
        case Streamed: {
            const quint32 size = load<quint32>(at);
            at += sizeof(quint32);
            QVariant value;
            QDataStream in(QByteArray::fromRawData(at, qsizetype(size)));
            in >> value;
            at += size;
            return value;
        }
    }
    return QVariant();
}

// Past the value that starts at `at`, without making it.
const char* skip(const char* at) {
    const Tag tag = Tag(*at++);
    switch (tag) {
        case Null:
        case NullText:
            return at;
        case ShortText:
            return at + 1 + load<quint8>(at) * qsizetype(sizeof(QChar));
        case LongText:
            return at + sizeof(quint32) + load<quint32>(at) * qsizetype(sizeof(QChar));
        case Integer:
            return at + sizeof(qint32);
        case Real:
        case Cents:
        case Day:
            return at + sizeof(qint64);
        case Streamed:
            return at + sizeof(quint32) + load<quint32>(at);
    }
    return at;
}

}  // namespace

PackedRow::PackedRow(const QVariantList& values) {
    qsizetype size = sizeof(quint32);
    for (const QVariant& value : values) size += 1 + payloadSize(tagOf(value), value);
    bytes_ = QByteArray(size, Qt::Uninitialized);
    char* at = store(bytes_.data(), quint32(values.size()));
    for (const QVariant& value : values) at = write(at, tagOf(value), value);
}

QVariant PackedRow::at(qsizetype column) const {
    const char* at = bytes_.constData() + sizeof(quint32);
    for (qsizetype c = 0; c < column; ++c) at = skip(at);
    return read(at);
}

QVariantList PackedRow::values() const {
    if (bytes_.isEmpty()) return {};
    const qsizetype count = load<quint32>(bytes_.constData());
    QVariantList values;
    values.reserve(count);
    const char* at = bytes_.constData() + sizeof(quint32);
    for (qsizetype c = 0; c < count; ++c) values.append(read(at));
    return values;
}

}  // namespace pelx
