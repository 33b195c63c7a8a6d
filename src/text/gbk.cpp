#include "text/gbk.h"

#include <iconv.h>

#include <QByteArray>

#include <cerrno>

namespace pelx {

std::optional<int> gbkByteLength(const QString& text) {
    const iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == iconv_t(-1)) return std::nullopt;
    QByteArray in = text.toUtf8();
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    // GBK never needs more bytes than UTF-8 for the same characters.
    QByteArray out(in.size() + 1, '\0');
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    const size_t rc = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (rc == size_t(-1)) return std::nullopt;
    return int(out.size() - qsizetype(outLeft));
}

}  // namespace pelx
