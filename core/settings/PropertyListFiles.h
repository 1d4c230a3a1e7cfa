#pragma once

#include "core/util/Types.h"

namespace core {

/// The missing value when the file cannot be read or parsed. The result is the caller's own to change.
Value MyPListCreateFromPathString(StringView path);
/// Only the part that the keys lead to, one inside the other; the missing value where there is none.
Value MyPListCreateFromPathString(StringView path, std::initializer_list<StringView> keys);
std::optional<Dictionary> MyPListCreateDictionaryMutableFromPath(StringView path);
/// For a caller that only reads.
std::optional<const Dictionary> MyPListCreateDictionaryFromPath(StringView path);

/// Replaces the file whole, or leaves it as it was.
bool WriteDictionaryToPlistFile(const Dictionary&, StringView path);

/// Copies the entries whose values are strings.
void CFDictionaryMapToDictionary(const Dictionary& source, const Dictionary& destination);

} // namespace core
