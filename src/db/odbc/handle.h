#pragma once

#include "db/odbc/error.h"

#include <sql.h>

namespace pelx::odbc {

// One ODBC handle, freed when its owner goes. Move-only.
class Handle {
public:
    Handle() = default;
    ~Handle();
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Allocates a handle of `type` under `parent` (none for an environment).
    static bool allocate(SQLSMALLINT type, SQLHANDLE parent, SQLSMALLINT parentType, Handle& out,
                         Error& error);

    SQLHANDLE get() const { return handle_; }
    SQLSMALLINT type() const { return type_; }
    // Checks the return code of a call made on this handle.
    bool check(SQLRETURN rc, Error& error) const { return odbc::check(rc, type_, handle_, error); }

private:
    Handle(SQLSMALLINT type, SQLHANDLE handle) : type_(type), handle_(handle) {}
    void reset();

    SQLSMALLINT type_ = 0;
    SQLHANDLE handle_ = nullptr;
};

}  // namespace pelx::odbc
