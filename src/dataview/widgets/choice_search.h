#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace pelx {

// Find as you type in a list of choices (counting from 0). A choice matches when
// one of its texts starts with `typed`, letters in either case, or its pinyin
// initials do ("bg" finds 办公设备). A one-character search moves on past the
// current choice, so that typing it again steps through the choices it starts;
// a longer one may stay on it, and the same character typed over again steps
// on as well when nothing starts with the repeats. -1 when nothing matches.
int findChoice(const QString& typed, int current, int count,
               const std::function<QStringList(int choice)>& textsOf);

}  // namespace pelx
