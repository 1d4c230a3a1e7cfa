#pragma once

#include "core/util/Types.h"

namespace core {

inline constexpr std::int32_t kSystem10_3 = 0x1030;
inline constexpr std::int32_t kSystem10_4 = 0x1040;

/// Binary-coded decimal: 10.3.9 is 0x1039.
std::int32_t GetSystemVersion();

/// None when the user database has no entry for this process's user.
std::optional<String> CreateLoginName();

/// Writes to standard error in the system's encoding, adding no line end, and flushes. The pattern is
/// UTF-8, with the placeholders of platform::format.
void Logging(std::string_view pattern, std::initializer_list<platform::FormatArgument> = {});

} // namespace core
