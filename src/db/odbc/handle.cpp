/*
 * Ties an ODBC handle to one owner, so that it is freed once: a move leaves null behind, and reset
 * passes over null.
 */
#include "db/odbc/handle.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace pelx::odbc {

Handle::~Handle() {
    reset();
}

Handle::Handle(Handle&& other) noexcept
    : type_(other.type_), handle_(std::exchange(other.handle_, nullptr)) {}

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        // Frees the old handle while type_ still matches it.
        reset();
        type_ = other.type_;
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

bool Handle::allocate(SQLSMALLINT type, SQLHANDLE parent, SQLSMALLINT parentType, Handle& out,
                      Error& error) {
    SQLHANDLE handle = nullptr;
    const SQLRETURN rc = SQLAllocHandle(type, parent, &handle);
    // An environment has no parent whose records check could read.
    if (parent == nullptr && !SQL_SUCCEEDED(rc)) {
        error = Error::ofText(u"cannot allocate an ODBC environment"_s);
        return false;
    }
    // A failed allocation leaves its diagnostics on the parent, as there is no new handle to ask.
    if (!odbc::check(rc, parentType, parent, error)) return false;
    out = Handle(type, handle);
    return true;
}

void Handle::reset() {
    if (handle_ != nullptr) SQLFreeHandle(type_, handle_);
    handle_ = nullptr;
}

}  // namespace pelx::odbc
