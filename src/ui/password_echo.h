#pragma once

class QLineEdit;

namespace pelx {

// A password being typed shows one asterisk per character, whatever the
// style's own mark, in every password field of the program.
void echoAsterisks(QLineEdit* field);

}  // namespace pelx
