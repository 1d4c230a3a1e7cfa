#pragma once

#include "platform/foundation/String.h"

#include <chrono>

namespace platform {

/// Binary-coded decimal: 10.3.9 is 0x1039. The layer plays 10.4.0 until it is told otherwise.
std::int32_t systemVersion();
void setSystemVersion(std::int32_t);

/// Whole seconds since 1 January 1904, kept to 32 bits.
std::uint32_t secondsSince1904();
/// Stops the calendar clock at the given time; none lets it run again.
void setClock(std::optional<std::chrono::sys_seconds>);

/// Sixtieths of a second on a clock that only goes forward.
std::uint32_t tickCount();

/// The user database's name for the real user id, as its bytes.
std::optional<std::string> loginName();

} // namespace platform
