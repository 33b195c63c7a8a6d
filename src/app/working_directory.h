#pragma once

namespace pelx {

class FirstStartQuestions;
class MessageBoxes;
struct Settings;

// Settles the directory the program runs in: the current one when it is a run
// directory, otherwise the register folder of the settings, where the person is
// asked for a register when none is there yet. False when the program is to end;
// a failure has been shown.
bool enterWorkingDirectory(const Settings& settings, FirstStartQuestions& questions,
                           MessageBoxes& messages);

}  // namespace pelx
