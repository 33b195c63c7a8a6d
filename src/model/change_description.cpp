/*
 * Turns the JSON list in a change log entry into one line of readable text, one part per column
 * joined with "；". Parsing that fails, or an array element that is no object, returns the whole
 * input unchanged; an empty array gives empty text.
 */
#include "model/change_description.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

QString valueText(const QJsonValue& value) {
    // JSON null is the marker for an empty value; a value that is neither null nor a string comes
    // out as empty text.
    return value.isNull() ? u"（空）"_s : value.toString();
}

// "列：原值 → 新值", or the one value the entry holds.
QString columnChange(const QJsonObject& change) {
    const bool before = change.contains(u"原值"_s);
    const bool after = change.contains(u"新值"_s);
    QString values;
    if (before && after)
        values = valueText(change.value(u"原值"_s)) + u" → "_s + valueText(change.value(u"新值"_s));
    else if (before)
        values = valueText(change.value(u"原值"_s));
    else
        values = valueText(change.value(u"新值"_s));
    return change.value(u"列"_s).toString() + u"："_s + values;
}

}  // namespace

QString changeDescription(const QString& content) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return content;
    QStringList columns;
    for (const QJsonValue& change : document.array()) {
        if (!change.isObject()) return content;
        columns << columnChange(change.toObject());
    }
    return columns.join(u"；"_s);
}

}  // namespace pelx
