#pragma once

class QWidget;

namespace pelx {

struct Globals;

// An empty sheet on the button-face background, standing for a working window
// that is not built yet; the frame gives it the window's title and size.
QWidget* makePlaceholderSheet(Globals& globals);

}  // namespace pelx
