#pragma once

namespace pelx {

// Drop-down fields are combo boxes to assistive technology: named after their
// label, with the shown text as value, the arrow button and, while it is open,
// the list of choices as children. Installed once, by the first field made.
void exposeDropDownFields();

}  // namespace pelx
