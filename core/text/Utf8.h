#pragma once

#include "core/util/Types.h"

// Checks for well-formed UTF-8, as RFC 3629 has it. A NUL ends a text as a malformed sequence does.

namespace core {

/// Whether the byte lies in the range and can occur in UTF-8 at all.
bool IsUTF8Octet(std::uint8_t byte, std::uint8_t low, std::uint8_t high);

/// The length of the sequence that the bytes start with; 0 when there is none.
std::size_t GetUTF8OneCharNum(std::string_view bytes);
/// Whether the bytes start with that many sequences, and at least one.
bool isUTF8(std::string_view bytes, std::size_t count);
// The well-formed start of the bytes, counted in sequences and in bytes.
std::size_t UTF8len(std::string_view bytes);
std::size_t GetUTF8CharNum(std::string_view bytes);

/// False for a text with a NUL or with half a surrogate pair.
bool CheckUTF8CFString(StringView);
/// The well-formed start of the text's UTF-8 form; none when that is empty or, with a NUL after it, would
/// not fit into `bufferSize` bytes.
std::optional<std::string> GetUTF8String(StringView, std::size_t bufferSize);

} // namespace core
