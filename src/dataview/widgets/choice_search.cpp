/*
 * Goes once round the choices from a start index and answers the first match. The start depends on
 * how much was typed and on the current choice; a repeated character that finds nothing is tried
 * again as a single one.
 */
#include "dataview/widgets/choice_search.h"

#include "text/pinyin_initials.h"

namespace pelx {
namespace {

bool startsWith(const QStringList& texts, const QString& typed) {
    for (const QString& text : texts)
        if (text.startsWith(typed, Qt::CaseInsensitive) ||
            pinyinInitials(text).startsWith(typed, Qt::CaseInsensitive))
            return true;
    return false;
}

int firstFrom(int start, const QString& typed, int count,
              const std::function<QStringList(int)>& textsOf) {
    for (int i = 0; i < count; ++i) {
        // From 3 of 5 the order is 3, 4, 0, 1, 2.
        const int choice = (start + i) % count;
        if (startsWith(textsOf(choice), typed)) return choice;
    }
    return -1;
}

bool isOneCharacterRepeated(const QString& typed) {
    return typed.size() > 1 && typed.count(typed.front()) == typed.size();
}

}  // namespace

int findChoice(const QString& typed, int current, int count,
               const std::function<QStringList(int choice)>& textsOf) {
    if (typed.isEmpty() || count <= 0) return -1;
    const bool onChoice = current >= 0 && current < count;
    // On the last choice this equals count, which the modulo in firstFrom() turns into 0.
    const int next = onChoice ? current + 1 : 0;
    const int found =
        firstFrom(typed.size() == 1 ? next : (onChoice ? current : 0), typed, count, textsOf);
    if (found >= 0 || !isOneCharacterRepeated(typed)) return found;
    return firstFrom(next, typed.left(1), count, textsOf);
}

}  // namespace pelx
