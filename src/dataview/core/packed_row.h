#pragma once

#include "db/value_type.h"

#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

namespace pelx {

// A row's values in one block of bytes, sized exactly: per value a tag and its
// bytes (text in one byte a character where each fits, else UTF-16; a number, a
// decimal's cents and a date's day number in as few bytes as their size needs;
// a short text's length in its tag), read back as the QVariants they were made
// from. A large retrieval then costs one small heap block per row instead of a
// value list with a heap block per text, and the row itself one pointer.
class PackedRow {
public:
    PackedRow() = default;
    explicit PackedRow(const QVariantList& values);
    PackedRow(const PackedRow& other);
    PackedRow& operator=(const PackedRow& other);
    PackedRow(PackedRow&&) noexcept = default;
    PackedRow& operator=(PackedRow&&) noexcept = default;

    bool isEmpty() const { return !bytes_; }
    QVariant at(qsizetype column) const;
    // The values of `columns` (valid ones, in any order), in one walk over the row.
    QVariantList at(const QList<int>& columns) const;
    QVariantList values() const;
    // Read where the value lies, without making its QVariant, for a scan over
    // many rows: the integer of a long, the cents of a decimal or the day number
    // of a date that at() gives for the type; nullopt for any other value, NULL
    // included.
    std::optional<qint64> countAt(qsizetype column, ValueType type) const;
    // The characters of a text value into `text`, whose capacity the next call
    // reuses; false for any other value, a null text included.
    bool textAt(qsizetype column, QString& text) const;

private:
    qsizetype byteSize() const;
    const char* start(qsizetype column) const;

    std::unique_ptr<char[]> bytes_;
};

}  // namespace pelx
