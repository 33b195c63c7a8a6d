/*
 * Turns the cells of a column into integers that sort as the cells do, then orders rows on those
 * integers alone. A text gets its rank among the distinct texts, other types a count shifted so
 * that none is negative, and an empty cell gets -1. sortOnKeys() relies on that sign to set empty
 * rows aside before it sorts the rest. Keys and rows are matched by index, so both must be in the
 * same order when they are passed in.
 */
#include "dataview/core/sort_keys.h"

#include "dataview/core/data_store.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <utility>

namespace pelx {
namespace {

std::vector<qint64> textKeys(const DataStore& store, int column, const std::vector<int>& rows) {
    QHash<QString, qint64> distinct;
    QStringList texts;
    std::vector<qint64> keys(rows.size(), -1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString text = store.displayText(rows[i], column);
        if (text.isEmpty()) continue;
        // Until the ranks are known, a key is the text's index in `texts`, by first appearance.
        // Cells b, empty, a, b get 0, -1, 1, 0, which the ranks turn into 1, -1, 0, 1.
        auto at = distinct.constFind(text);
        if (at == distinct.constEnd()) {
            at = distinct.insert(text, texts.size());
            texts << text;
        }
        keys[i] = *at;
    }
    const QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    std::vector<QCollatorSortKey> collation;
    collation.reserve(texts.size());
    for (const QString& text : std::as_const(texts)) collation.push_back(collator.sortKey(text));
    std::vector<qint64> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qint64 a, qint64 b) {
        const int c = collation[a].compare(collation[b]);
        // Without the second comparison, different texts that collate equal would have no fixed
        // order between them.
        return c != 0 ? c < 0 : texts.at(a) < texts.at(b);
    });
    std::vector<qint64> rank(texts.size());
    for (size_t r = 0; r < order.size(); ++r) rank[order[r]] = qint64(r);
    for (qint64& key : keys)
        if (key >= 0) key = rank[key];
    return keys;
}

qint64 countOf(const QVariant& value, ValueType type) {
    if (type == ValueType::Decimal) return value.value<Decimal>().cents;
    if (type == ValueType::Date) return value.toDate().toJulianDay();
    return value.toLongLong();
}

// Numbers and dates as a count that orders them, shifted up so that none is
// below zero, where the empty cell's key is.
std::vector<qint64> valueKeys(const DataStore& store, int column, ValueType type,
                              const std::vector<int>& rows) {
    std::vector<qint64> keys(rows.size(), 0);
    std::vector<char> empty(rows.size(), 0);
    qint64 least = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (const std::optional<qint64> count = store.orderCount(rows[i], column)) {
            keys[i] = *count;
        } else {
            const QVariant value = store.item(rows[i], column);
            empty[i] = !value.isValid() || value.isNull();
            if (empty[i]) continue;
            keys[i] = countOf(value, type);
        }
        least = std::min(least, keys[i]);
    }
    // `least` starts at 0, so only negative values cause a shift: -5, 3 and an empty cell give 0,
    // 8 and -1, while 7 and 9 stay as they are.
    for (size_t i = 0; i < rows.size(); ++i) keys[i] = empty[i] ? -1 : keys[i] - least;
    return keys;
}

struct Keyed {
    quint64 key;
    int row;
};

// A stable sort on keys from 0 to `top`: a radix sort, a few bits of the key a
// pass, for large counts, where it is several times faster than comparisons.
void sortStable(std::vector<Keyed>& keyed, quint64 top) {
    if (keyed.size() < 512) {
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
        return;
    }
    constexpr int kBits = 11;
    constexpr quint64 kMask = (quint64(1) << kBits) - 1;
    std::vector<Keyed> passed(keyed.size());
    // The passes stop once no key has bits left: a `top` of 5000 takes two, since 5000 >> 11 is 2
    // and 5000 >> 22 is 0.
    for (int shift = 0; shift < 64 && (top >> shift) != 0; shift += kBits) {
        std::vector<size_t> at(kMask + 1, 0);
        for (const Keyed& k : keyed) ++at[(k.key >> shift) & kMask];
        size_t sum = 0;
        // Each count becomes the first place of its digit: 2, 0, 3 turn into 0, 2, 2.
        for (size_t& first : at) sum += std::exchange(first, sum);
        // Walking forward keeps equal digits in order, which preserves what the earlier passes
        // sorted on the lower bits.
        for (const Keyed& k : keyed) passed[at[(k.key >> shift) & kMask]++] = k;
        keyed.swap(passed);
    }
}

}  // namespace

std::vector<qint64> sortKeys(const DataStore& store, int column, const std::vector<int>& rows) {
    const ValueType type = store.definition().columns.at(column - 1).type;
    if (type == ValueType::Char) return textKeys(store, column, rows);
    return valueKeys(store, column, type, rows);
}

void sortOnKeys(std::vector<int>& rows, const std::vector<qint64>& keys, bool ascending) {
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    std::vector<int> empty;
    quint64 top = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (keys[i] < 0) {
            empty.push_back(rows[i]);
            continue;
        }
        keyed.push_back({quint64(keys[i]), rows[i]});
        top = std::max(top, quint64(keys[i]));
    }
    // Descending is ascending on the keys turned round, so that equal keys keep their order.
    if (!ascending)
        for (Keyed& k : keyed) k.key = top - k.key;
    // Descending, rows 1, 2, 3, 4 with keys 5, -1, 2, 5 leave rows 1, 3, 4 to sort on 0, 3, 0: the
    // result is 1, 4, 3, then the empty row 2.
    sortStable(keyed, top);
    size_t at = 0;
    for (const Keyed& k : keyed) rows[at++] = k.row;
    for (int row : empty) rows[at++] = row;
}

}  // namespace pelx
