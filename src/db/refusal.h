#pragma once

#include "db/outcome.h"

#include <QString>

namespace pelx {

// What a database's refusal means to the person who met it.
enum class Refusal {
    Other,         // nothing to add to the driver's text
    Busy,          // another program holds the register
    DuplicateKey,  // a unique or primary key already holds the value
    Unreachable,   // the database server cannot be reached or dropped the connection
};

// The kind of `failure`, from the driver's SQLSTATE, native code and text.
Refusal refusalOf(const Failure& failure);

// The words for a busy register, "数据库正被其他程序使用，请稍后再试", and for a
// server out of reach, "与数据库服务器的连接已断开，请稍后再试"; empty for any
// other failure (a duplicate key is put in words by the caller, who knows the
// column and the value: duplicateKeyWords).
QString refusalWords(const Failure& failure);

// For a message: the refusal's words on a line of their own, then the reason with
// the driver's text; the reason alone when there are no words.
QString explainFailure(const Failure& failure);

// Whether to try once more, when connecting again to a server out of reach
// failed for `failure`: the words, the driver's text, then the question.
QString connectAgainQuestion(const Failure& failure);

// "编号“LX0001”已经存在": `label` is the column as the view shows it.
QString duplicateKeyWords(const QString& label, const QString& value);

}  // namespace pelx
