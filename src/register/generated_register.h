#pragma once

#include <QDate>
#include <QVariantList>

namespace pelx {

class RegisterTarget;

// A register of `count` asset cards for measuring the program on a large
// register: believable names, models and amounts over every category,
// department, expense category and depreciation method of the code tables,
// put into use at most twenty years before `asOf`. The same count always
// gives the same assets, so that measurements can be repeated.
bool writeGeneratedRegister(RegisterTarget& file, int count, const QDate& asOf);

// Asset number `index` (from 0) of every generated register, as a row of
// assetColumns(); the benchmark saves cards past the register's end as new ones.
QVariantList generatedAssetRow(int index, const QDate& asOf);

}  // namespace pelx
