#pragma once

#include <QString>
#include <QStringList>

namespace bench {

using Print = void (*)(const QString& line);

// For the statistics' and the card's retrieval, each in a fresh process of its
// own: the peak resident memory it adds per 100,000 rows, through the program
// and through the C API, against the size of the rows' values as UTF-8 text.
bool printMemoryFigures(const QString& path, int size, Print print, QString& error);

// The fresh process: `SIDE FIGURE FILE`; prints the peak kB its one retrieval added.
int memoryChild(const QStringList& arguments);

}  // namespace bench
