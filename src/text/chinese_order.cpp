#include "text/chinese_order.h"

#include <QCollator>
#include <QLocale>

namespace pelx {

bool chineseBefore(const QString& a, const QString& b) {
    // A collator is not safe to share between threads; rows may be sorted on a
    // thread of their own while they are read.
    thread_local const QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    const int order = collator.compare(a, b);
    return order != 0 ? order < 0 : a < b;
}

}  // namespace pelx
