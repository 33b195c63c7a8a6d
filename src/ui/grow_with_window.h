#pragma once

class QWidget;

namespace pelx {

// Makes `control` grow (and shrink again) with the window it is placed in, its
// parent: by as much as the window is larger or smaller than when it was first
// shown, which is the size it opens at. The control's place and the window's
// other controls stay where they are; the control keeps at least its minimum
// size hint.
void growWithWindow(QWidget* control);

}  // namespace pelx
