#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace pelx {

// Why an operation failed: a text for the operator (with the driver's own text
// where the database refused), the driver's native code, 0 when there is none, and
// the SQLSTATE, empty when the failure did not come through the ODBC layer.
struct Failure {
    QString reason;
    int nativeCode = 0;
    QString sqlState = QString();
};

// Whether an operation succeeded; when it failed, why.
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }
    // The reason; empty on success.
    QString error() const { return failure_ ? failure_->reason : QString(); }
    Failure failure() const { return failure_.value_or(Failure{}); }

private:
    std::optional<Failure> failure_;
};

// A value, or why there is none.
template <typename T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : value_(std::move(value)) {}
    Expected(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    T valueOr(T fallback) const { return value_.value_or(std::move(fallback)); }
    QString error() const { return failure_.reason; }
    Failure failure() const { return failure_; }
    Result result() const { return ok() ? Result() : Result(failure_); }

private:
    std::optional<T> value_;
    Failure failure_;
};

}  // namespace pelx
