#pragma once

#include "platform/foundation/Value.h"

// The two readers behind parsePropertyList, apart, so that each can be held against the other.

namespace platform::reading {

/// A quick reader for plain lists, such as this system and the driver write: UTF-8, no document type, no
/// character references, carriage returns, CDATA sections or processing instructions. None for a text that
/// is not so plain, or is wrong in any way: that text is left to the full reader, so the quick one never
/// accepts what the full one refuses, and reads what it accepts to the same values.
std::optional<Value> parsePlainList(std::string_view xml);

/// The full reader, whose answer is the answer.
Value parseAnyList(std::string_view xml);

} // namespace platform::reading
