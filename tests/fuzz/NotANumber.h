#pragma once

#include "platform/foundation/Value.h"

#include <algorithm>
#include <cmath>

namespace fuzz {

/// Whether a value holds a real that is not a number, which equals nothing, itself included.
inline bool holdsNaN(const platform::Value& value)
{
    if (value.isReal())
        return std::isnan(*value.real());
    if (const auto array = value.array())
        return std::ranges::any_of(*array, holdsNaN);
    if (const auto dictionary = value.dictionary())
        return std::ranges::any_of(*dictionary, [](const auto& entry) { return holdsNaN(entry.second); });
    return false;
}

} // namespace fuzz
