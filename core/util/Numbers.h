#pragma once

#include <algorithm>
#include <cstdint>

namespace core {

/// The nearest number that 32 bits hold.
constexpr std::int32_t Saturated(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace core
