/*
 * Allocates an ODBC environment and declares the ODBC 3 behaviour on it, returning null with the
 * error filled in if either step fails.
 */
#include "db/odbc/environment.h"

#include <sqlext.h>

namespace pelx::odbc {

std::unique_ptr<Environment> Environment::create(Error& error) {
    Handle handle;
    if (!Handle::allocate(SQL_HANDLE_ENV, nullptr, 0, handle, error)) return nullptr;
    // The version must be set before a connection handle is allocated from the environment; the
    // driver manager refuses the allocation otherwise.
    const SQLRETURN rc = SQLSetEnvAttr(handle.get(), SQL_ATTR_ODBC_VERSION,
                                       reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!handle.check(rc, error)) return nullptr;
    return std::unique_ptr<Environment>(new Environment(std::move(handle)));
}

}  // namespace pelx::odbc
