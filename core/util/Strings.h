#pragma once

#include "core/util/Types.h"

namespace core {

enum class Case { Ignored, Exact };

/// True for a missing text, too.
bool CFStringIsEmpty(OptionalText);
/// False when either text is missing.
bool CFStringEqualTo(OptionalText, OptionalText, Case = Case::Ignored);

/// What a field of that size holds of the text: all of it, or nothing when it does not fit or encode.
String TextOrEmpty(StringView, std::size_t maxBytes, platform::Encoding = platform::Encoding::Utf8);

String CFStringCreateWithIntValue(std::int32_t);
/// The text in normalization form C.
std::optional<String> UTF8CreateChangeEncodingStr(OptionalText);

/// An optional "-" and the digits after it, up to the first other character. Saturates.
std::int32_t str2num(std::string_view);

/// Two upper-case hexadecimal digits a byte.
std::string VQCStringEncode(std::span<const std::uint8_t>);
/// Empty for an odd length. Characters other than 0-9 and A-F are not refused; they give other bytes.
platform::Data VQCStringDecode(std::string_view);

} // namespace core
