#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace platform {

/// The outcome of an operation: 0 for success, else a code that says what went wrong.
using Status = std::int32_t;

inline constexpr Status kNoError = 0;
inline constexpr Status kFailed = -1;
inline constexpr Status kFileNotFound = -43;
inline constexpr Status kBadArgument = -50;
inline constexpr Status kOutOfMemory = -108;

/// The failing side of a Result: `return Failure{kBadArgument};`.
struct Failure {
    Status status;
};

/// A value, or the status that says why there is none. It reads like, and converts to, an optional.
template <typename T>
class Result : public std::optional<T> {
public:
    Result(T value)
        : std::optional<T>(std::move(value))
    {
    }
    Result(Failure failure)
        : m_status(failure.status)
    {
    }

    Status status() const { return m_status; }
    Failure failure() const { return {m_status}; }

private:
    Status m_status = kNoError;
};

} // namespace platform
