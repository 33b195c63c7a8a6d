#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace pelx {

// The text, number and date functions that the windows rely on.

QDate today();

// "yyyy-mm-dd", "yyyy/mm/dd" or valueToText's default form of a date; anything
// else gives a null date.
QDate stringToDate(const QString& text);

// A value as text. Without a format: a date as "yyyy-mm-dd", a number without
// trailing zeros (0 gives "0"), a text as it is, NULL as a null string. The
// formats "yyyy-mm-dd" (date), "yyyymmdd hhmmss" (date and time) and "hhmmss"
// (time) apply to dates, date-times and times.
QString valueToText(const QVariant& value, const QString& format = QString());

// The integer a text spells: digits with an optional sign, blanks (32) around
// them allowed. Anything else, a null text, or a number outside the 16-bit
// integer range gives 0.
int toInteger(const QString& text);

// Removes blanks (character 32 only) at both ends.
QString strip(const QString& text);

// 1-based position of `search` in `text`, 0 when absent.
int pos(const QString& text, const QString& search);

// `length` characters of `text` from the 1-based `start`; all of the rest when
// `length` is negative.
QString mid(const QString& text, int start, int length = -1);

QString lower(const QString& text);

}  // namespace pelx
