#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVariantList>

namespace pelx {

// A row's values in one block of bytes, sized exactly: per value a tag and its
// bytes (text as UTF-16, a number's bits, a decimal's cents, a date's day number), read back as
// the QVariants they were made from. A large retrieval then costs one small heap
// block per row instead of a value list with a heap block per text. Copies
// share the block (a row's values as retrieved cost nothing until it is edited).
class PackedRow {
public:
    PackedRow() = default;
    explicit PackedRow(const QVariantList& values);

    QVariant at(qsizetype column) const;
    QVariantList values() const;

private:
    QByteArray bytes_;
};

}  // namespace pelx
