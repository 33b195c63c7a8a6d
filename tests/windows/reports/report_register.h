#pragma once

#include "window_fixture.h"

#include <QDate>
#include <QString>

#include <optional>

namespace pelx::test {

// One asset card of 固定资产, with what the reports read of it.
struct Asset {
    QString code;
    QString department;
    QString category;  // 折旧费用类别
    std::optional<int> life;
    QDate start;
    std::optional<double> value;
    std::optional<double> rate;
    std::optional<QString> method;
    double storedAccumulated = 0.0;  // 已掉累计折旧额
    double storedThisMonth = 0.0;    // 尚可计提掉额
};

// A delivered register without assets and the globals the report windows are handed.
class ReportRegister {
public:
    bool isReady() { return fixture_.db().isReady(); }
    QString error() { return fixture_.db().error(); }
    Globals& globals() { return fixture_.globals(); }
    ScriptedMessageBoxes& messages() { return fixture_.messages(); }
    // Writes the cards and commits; false (with the driver's text logged) on failure.
    bool add(const QList<Asset>& assets);

private:
    WindowFixture fixture_;
};

}  // namespace pelx::test
