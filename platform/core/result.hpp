// Failures as values: the error type and the Result<T> that every platform service returns.
//
//   Errc          - what kind of failure it was, for callers that branch on it
//   Error         - a kind plus a message meant for the log
//   Result<T>     - either a T or an Error; Result<void> (alias Status) carries only the outcome
//   Fail(...)     - shorthand for building the error side
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace zs::platform {

// The kinds of failure the services tell apart.
enum class Errc {
    InvalidArgument,  // the caller passed something malformed (a bad name, key, address)
    UnsafeName,       // a name that would leave its folder (".." or an absolute path)
    NotFound,         // no such file, entry or key
    AccessDenied,     // the folder or file cannot be written or read
    Io,               // the operating system failed a read or write
    Locked,           // another process holds the file
    Corrupt,          // the file exists but its content is damaged or of another kind
    TooLarge,         // over a size limit
    Unavailable,      // the service could not start (no device, no library support)
    Internal,         // a library failed in a way the caller cannot fix
};

// Returns the name of an error kind, for logs and test messages.
const char* ErrcName(Errc code);

// One failure: its kind and a message for the log.
struct Error {
    Errc code = Errc::Internal;
    std::string message;
};

// Builds an Error; `return Fail(Errc::NotFound, "no entry " + name);`.
inline Error Fail(Errc code, std::string message) { return Error{code, std::move(message)}; }

// Either a value or an Error. Check Ok() before Value().
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() &
    {
        assert(Ok());
        return std::get<0>(state_);
    }
    const T& Value() const&
    {
        assert(Ok());
        return std::get<0>(state_);
    }
    T&& Value() &&
    {
        assert(Ok());
        return std::get<0>(std::move(state_));
    }
    T ValueOr(T fallback) const& { return Ok() ? std::get<0>(state_) : std::move(fallback); }

    const Error& GetError() const
    {
        assert(!Ok());
        return std::get<1>(state_);
    }
    Errc Code() const { return GetError().code; }

private:
    std::variant<T, Error> state_;
};

// The outcome of an operation that yields nothing but success or an Error.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)), failed_(true) {}

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    const Error& GetError() const
    {
        assert(failed_);
        return error_;
    }
    Errc Code() const { return GetError().code; }

private:
    Error error_;
    bool failed_ = false;
};

using Status = Result<void>;

}  // namespace zs::platform
