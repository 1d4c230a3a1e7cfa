#pragma once

#include "core/util/Types.h"

// The measure of a text's length: a wide character counts 2 and any other 1, as bytes do in a double-byte
// code. That is why the functions that measure speak of a byte size.

namespace core {

/// What a reader takes for one character, such as a letter with its combining marks.
struct ComposedChar {
    char32_t code = 0; ///< its first code point, which alone decides its class and its width
    StringView units;
};

/// The pieces point into the text.
std::vector<ComposedChar> ComposedChars(StringView text);
/// The one that starts at the index; past the end, the code 0 without units.
ComposedChar UCFindComposedCharAtIndex(StringView text, std::size_t index);

bool IsFullWidthUnicodeChar(char32_t code);
std::ptrdiff_t MyGetUniCharByteSize(char32_t code);

std::ptrdiff_t UCGetEastAsianTextWidth(std::span<const char16_t> units);
std::ptrdiff_t MyGetUnicodeTextByteSize(std::span<const char16_t> units);
std::ptrdiff_t CFStringGetEastAsianWidth(StringView);
/// 0 for a missing text.
std::ptrdiff_t MyGetCFStringTextByteSize(OptionalText);

} // namespace core
