#include "db/sqlite_memory_statistics.h"

#include <sqlite3.h>

#include <mutex>

namespace pelx {

// SQLite keeps statistics of its memory unless told not to: a mutex and
// counters in every allocation. The SQLite ODBC driver allocates for every value
// it hands over and every statement it executes, so that counting cost an
// eighth of every read and save here, for figures the program never asks for.
// The driver loads the same SQLite library as the program, so switching them
// off in the process reaches it; SQLite takes the setting only before it is
// first used, hence before the first connection. Where another database is
// connected, the setting is never read.
void switchOffSqliteMemoryStatistics() {
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace pelx
