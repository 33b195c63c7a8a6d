#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pelx {

struct Globals;

// "备份数据库...": asks for the file, proposing "pelx_<yyyy-MM-dd_HHmmss>.db" in the
// folder used last, writes a checked copy of the register with its progress shown
// and says "备份完成" with the copy's size and rows; the backup is remembered
// (see backup_record.h). A register on a server is left to the server's tools.
void backUpRegister(Globals& globals, QWidget* parent, int timeoutMilliseconds);

// What a restore needs of the application: closing every sheet, each asking
// about its changes (false when one stays open), and starting again at the
// login on the register now in place.
struct RestoreSteps {
    std::function<bool()> closeSheets;
    std::function<void()> restartAtLogin;
};

// "恢复数据库...": asks for a backup, checks it (a register with its tables that
// passes SQLite's integrity check), asks to go on, closes the sheets, keeps the
// register as "<file>.before-restore-<yyyyMMdd-HHmmss>" beside it, puts a checked
// copy of the backup in its place and starts again at the login. Any refusal or
// failure before the exchange leaves the register as it was.
void restoreRegister(Globals& globals, QWidget* parent, int timeoutMilliseconds,
                     const RestoreSteps& steps);

}  // namespace pelx
