#include "text/gbk.h"

#include <iconv.h>

#include <QByteArray>

#include <algorithm>
#include <cerrno>

namespace pelx {

namespace {

// Opening a converter costs far more than converting a field's text, so each
// thread keeps one open.
class GbkConverter {
public:
    GbkConverter() : handle_(iconv_open("GBK", "UTF-8")) {}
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

bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

}  // namespace

std::optional<int> gbkByteLength(const QString& text) {
    // ASCII is one byte a character in GBK too.
    if (isAscii(text)) return int(text.size());
    thread_local const GbkConverter converter;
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
    return int(out.size() - qsizetype(outLeft));
}

}  // namespace pelx
