#pragma once

#include "platform/foundation/Value.h"

namespace platform {

/// How many containers may lie one inside the other; far more than any real list has.
inline constexpr int kMaxPropertyListDepth = 64;

/// Parses an XML property list. Gives the missing value for one that is malformed, cut short or nested
/// too deeply. The containers are the caller's own; a text that was parsed lately costs only their copy.
Value parsePropertyList(std::string_view xml);
/// The same for the part of the list that a path of dictionary keys leads to; the missing value where the
/// path leads to nothing. Only that part is copied, so taking one group out of a large list costs little.
Value parsePropertyList(std::string_view xml, std::initializer_list<StringView> path);

/// What a property list keeps of a text: a character that XML cannot carry (most control characters, half a
/// surrogate pair) becomes U+FFFD.
String withXmlCharactersOnly(StringView);

/// None when the value is or holds the missing value or a URL, or is nested too deeply to be read back.
std::optional<std::string> serializePropertyList(const Value&);

} // namespace platform
