#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pelx {

// The values a delivered register starts with in one code table.
struct CodeTableValues {
    QString table;
    QString column;
    QStringList values;
};

// Common values for all eight code tables. The depreciation methods include
// "平均年限法" and "年数总和法", the two names the depreciation report knows.
QList<CodeTableValues> standardCodes();

}  // namespace pelx
