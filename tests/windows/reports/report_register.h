#pragma once

#include "register_fixture.h"
#include "support/scripted_message_boxes.h"
#include "ui/globals.h"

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

// A register without assets and the globals the report windows are handed.
class ReportRegister {
public:
    ReportRegister();

    bool isReady() const { return register_.isReady(); }
    QString error() const { return register_.error(); }
    Globals& globals() { return globals_; }
    ScriptedMessageBoxes& messages() { return messages_; }
    // Writes the cards and commits; false (with the driver's text logged) on failure.
    bool add(const QList<Asset>& assets);

private:
    RegisterFixture register_{false};
    ScriptedMessageBoxes messages_;
    Globals globals_;
};

}  // namespace pelx::test
