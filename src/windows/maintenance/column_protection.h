#pragma once

namespace pelx {

class DataViewControl;

// Makes every column of in_dw read-only (lb = 1) or editable again (any other
// value), hidden columns included. Nothing is examined or reported.
void uf_set_protect(DataViewControl& in_dw, int lb);

}  // namespace pelx
