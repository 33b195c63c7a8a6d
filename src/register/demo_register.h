#pragma once

#include <QDate>

namespace pelx {

class RegisterTarget;

// A small believable register to try the program on: assets over several
// categories, departments and expense categories, employees, movement and
// borrow/return records. Every date lies before `asOf`, and each asset's stored
// depreciation columns hold its straight-line figures up to the month of `asOf`.
bool writeDemoRegister(RegisterTarget& file, const QDate& asOf);

}  // namespace pelx
