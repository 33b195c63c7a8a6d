#include "dataview/core/sort_keys.h"

#include "dataview/core/data_store.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace pelx {
namespace {

std::vector<qint64> textKeys(const DataStore& store, int column, const std::vector<int>& rows) {
    QHash<QString, qint64> distinct;
    QStringList texts;
    std::vector<qint64> keys(rows.size(), -1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString text = store.displayText(rows[i], column);
        if (text.isEmpty()) continue;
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
        return c != 0 ? c < 0 : texts.at(a) < texts.at(b);
    });
    std::vector<qint64> rank(texts.size());
    for (size_t r = 0; r < order.size(); ++r) rank[order[r]] = qint64(r);
    for (qint64& key : keys)
        if (key >= 0) key = rank[key];
    return keys;
}

// Numbers and dates as a count that orders them, shifted up so that none is
// below zero, where the empty cell's key is.
std::vector<qint64> valueKeys(const DataStore& store, int column, ValueType type,
                              const std::vector<int>& rows) {
    std::vector<qint64> keys(rows.size(), 0);
    std::vector<bool> empty(rows.size(), false);
    qint64 least = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QVariant value = store.item(rows[i], column);
        empty[i] = !value.isValid() || value.isNull();
        if (empty[i]) continue;
        if (type == ValueType::Decimal)
            keys[i] = value.value<Decimal>().cents;
        else if (type == ValueType::Date)
            keys[i] = value.toDate().toJulianDay();
        else
            keys[i] = value.toLongLong();
        least = std::min(least, keys[i]);
    }
    for (size_t i = 0; i < rows.size(); ++i) keys[i] = empty[i] ? -1 : keys[i] - least;
    return keys;
}

}  // namespace

std::vector<qint64> sortKeys(const DataStore& store, int column, const std::vector<int>& rows) {
    const ValueType type = store.definition().columns.at(column - 1).type;
    if (type == ValueType::Char) return textKeys(store, column, rows);
    return valueKeys(store, column, type, rows);
}

void sortOnKeys(std::vector<int>& rows, const std::vector<qint64>& keys, bool ascending) {
    std::vector<std::pair<qint64, int>> keyed(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) keyed[i] = {keys[i], rows[i]};
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        if (a.first < 0 || b.first < 0) return a.first >= 0 && b.first < 0;
        return ascending ? a.first < b.first : b.first < a.first;
    });
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].second;
}

}  // namespace pelx
