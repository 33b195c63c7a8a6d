#pragma once

#include <QString>

namespace pelx {

// Each character of `text` by the initial letter of its pinyin (lower case), as
// a list is searched by typing: "办公设备" gives "bgsb". Only the characters of
// GB2312's first level have one, the 3,755 common ones that GBK orders by their
// pinyin; every other character (the rarer second level, and those without a
// GBK form) stands for itself, as do letters (in lower case), digits and signs.
QString pinyinInitials(const QString& text);

}  // namespace pelx
