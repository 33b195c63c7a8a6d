#pragma once

#include "db/odbc/handle.h"

#include <memory>

namespace pelx::odbc {

// An ODBC 3 environment; every connection has its own.
class Environment {
public:
    static std::unique_ptr<Environment> create(Error& error);

    SQLHENV native() const { return handle_.get(); }

private:
    explicit Environment(Handle handle) : handle_(std::move(handle)) {}

    Handle handle_;
};

}  // namespace pelx::odbc
