#include "text/pinyin_initials.h"

#include "text/gbk.h"

#include <QByteArray>

#include <iterator>

namespace pelx {
namespace {

// The first GBK code of each initial within the first level, which ends at
// 0xD7F9; no syllable starts with i, u or v.
struct Boundary {
    quint16 code;
    char letter;
};
constexpr Boundary kBoundaries[] = {
    {0xB0A1, 'a'}, {0xB0C5, 'b'}, {0xB2C1, 'c'}, {0xB4EE, 'd'}, {0xB6EA, 'e'}, {0xB7A2, 'f'},
    {0xB8C1, 'g'}, {0xB9FE, 'h'}, {0xBBF7, 'j'}, {0xBFA6, 'k'}, {0xC0AC, 'l'}, {0xC2E8, 'm'},
    {0xC4C3, 'n'}, {0xC5B6, 'o'}, {0xC5BE, 'p'}, {0xC6DA, 'q'}, {0xC8BB, 'r'}, {0xC8F6, 's'},
    {0xCBFA, 't'}, {0xCDDA, 'w'}, {0xCEF4, 'x'}, {0xD1B9, 'y'}, {0xD4D1, 'z'},
};
constexpr quint16 kLevelOneEnd = 0xD7F9;

char initialOf(quint16 gbk) {
    if (gbk < kBoundaries[0].code || gbk > kLevelOneEnd) return 0;
    char letter = 0;
    for (const Boundary& b : kBoundaries)
        if (gbk >= b.code) letter = b.letter;
    return letter;
}

// Every first-level character is an ideograph of the block U+4E00 to U+9FA5:
// its initials are worked out once, through GBK, and then looked up.
constexpr char16_t kBlockFirst = 0x4E00;
constexpr char16_t kBlockLast = 0x9FA5;

const QByteArray& blockInitials() {
    static const QByteArray table = [] {
        QByteArray initials(kBlockLast - kBlockFirst + 1, '\0');
        for (char16_t c = kBlockFirst; c <= kBlockLast; ++c) {
            const std::optional<QByteArray> gbk = toGbk(QString(QChar(c)));
            if (!gbk || gbk->size() != 2) continue;
            initials[c - kBlockFirst] =
                initialOf(quint16(quint8(gbk->at(0)) << 8 | quint8(gbk->at(1))));
        }
        return initials;
    }();
    return table;
}

}  // namespace

QString pinyinInitials(const QString& text) {
    QString initials;
    initials.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const char letter =
            u >= kBlockFirst && u <= kBlockLast ? blockInitials().at(u - kBlockFirst) : 0;
        initials += letter ? QChar(char16_t(letter)) : c.toLower();
    }
    return initials;
}

}  // namespace pelx
