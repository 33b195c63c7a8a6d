#pragma once

#include <QString>

namespace pelx {

// Whether `a` comes before `b` as a reader of a Chinese register expects: Chinese
// text in pinyin order (办公 before 车间 before 生产), through the zh_CN collation
// of ICU, not by character code. Texts the collation finds equal but that differ
// (another normal form) are ordered by character code, so that equal texts, and
// only those, stand together.
bool chineseBefore(const QString& a, const QString& b);

}  // namespace pelx
