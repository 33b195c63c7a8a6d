#pragma once

namespace pelx {

// A window of the program built on a plain widget (the login window) is a window
// to assistive technology, named by its title, as the frame and the sheets are.
// Installed once; every such window calls it.
void exposeWindowsToAccessibility();

}  // namespace pelx
