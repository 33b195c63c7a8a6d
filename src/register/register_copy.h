#pragma once

#include <QString>

namespace pelx {

// Moves a desk's register file to an empty database on a server: the tables made
// where they are missing, every row of the thirteen copied with its values as the
// file holds them, the server's numbering of borrow/return records set after the
// highest copied, all in one transaction. A server register that already holds a
// row is refused and left as it was; so is any value the server cannot take.
bool copyRegisterToServer(const QString& file, const QString& connectString, QString* error);

}  // namespace pelx
