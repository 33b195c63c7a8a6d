#include "text/gbk.h"

#include <iconv.h>

#include <QByteArray>

#include <cerrno>

namespace pelx {

namespace {

// Opening a converter costs far more than converting a field's text, so each
// thread keeps one open.
class GbkConverter {
public:
    GbkConverter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~GbkConverter() {
        if (isOpen()) iconv_close(handle_);
    }
    GbkConverter(const GbkConverter&) = delete;
    GbkConverter& operator=(const GbkConverter&) = delete;
    bool isOpen() const { return handle_ != iconv_t(-1); }
    iconv_t handle() const { return handle_; }

private:
    iconv_t handle_;
};

// ASCII takes one byte in GBK, and every ideograph of the block U+4E00 to U+9FA5
// two: the text of a register is mostly these, and counting them is far cheaper
// than converting. Nothing when another character comes.
std::optional<int> commonByteLength(const QString& text) {
    int bytes = 0;
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            bytes += 1;
        else if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5)
            bytes += 2;
        else
            return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<int> gbkByteLength(const QString& text) {
    if (const std::optional<int> common = commonByteLength(text)) return common;
    const std::optional<QByteArray> gbk = toGbk(text);
    return gbk ? std::optional<int>(int(gbk->size())) : std::nullopt;
}

std::optional<QByteArray> toGbk(const QString& text) {
    thread_local const GbkConverter converter("GBK", "UTF-8");
    if (!converter.isOpen()) return std::nullopt;
    iconv(converter.handle(), nullptr, nullptr, nullptr, nullptr);  // a fresh shift state
    QByteArray in = text.toUtf8();
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    // GBK never needs more bytes than UTF-8 for the same characters.
    QByteArray out(in.size() + 1, '\0');
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    const size_t rc = iconv(converter.handle(), &inPtr, &inLeft, &outPtr, &outLeft);
    if (rc == size_t(-1)) return std::nullopt;
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

std::optional<QString> fromGbk(const QByteArray& bytes) {
    thread_local const GbkConverter converter("UTF-8", "GBK");
    if (!converter.isOpen()) return std::nullopt;
    iconv(converter.handle(), nullptr, nullptr, nullptr, nullptr);
    QByteArray in = bytes;
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    // A GBK byte pair becomes at most three bytes of UTF-8, a single byte one.
    QByteArray out(in.size() * 2 + 1, '\0');
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    const size_t rc = iconv(converter.handle(), &inPtr, &inLeft, &outPtr, &outLeft);
    if (rc == size_t(-1)) return std::nullopt;
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

}  // namespace pelx
