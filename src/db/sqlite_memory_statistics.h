#pragma once

namespace pelx {

// Switches SQLite's memory statistics off in this process, before the first
// connection; see the definition for why.
void switchOffSqliteMemoryStatistics();

}  // namespace pelx
