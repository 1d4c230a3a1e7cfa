#pragma once

#include "platform/foundation/Value.h"

namespace platform {

/// Parses an XML property list. Gives the missing value for one that is malformed, cut short or nested
/// deeper than any real list.
Value parsePropertyList(std::string_view xml);

/// None for the missing value, and for one that XML cannot carry or that could not be read back.
std::optional<std::string> serializePropertyList(const Value&);

} // namespace platform
