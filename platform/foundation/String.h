#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using String = std::u16string;
using StringView = std::u16string_view;

enum class Encoding { Ascii, Utf8, MacRoman, IsoLatin1, WindowsLatin1, MacJapanese };

/// The encoding of texts that name none: log output, page texts, length-prefixed texts.
inline constexpr Encoding kSystemEncoding = Encoding::MacRoman;

/// None when the bytes are not valid in the encoding.
std::optional<String> decode(std::string_view bytes, Encoding);
/// None when a character has no equivalent, or the result would be longer than `maxBytes`.
std::optional<std::string> encode(StringView, Encoding, std::size_t maxBytes = SIZE_MAX);
/// Writes '?' for a character that has no equivalent.
std::string encodeLossy(StringView, Encoding);

/// Conversions that cannot fail: what is malformed becomes U+FFFD.
String fromUtf8(std::string_view);
std::string toUtf8(StringView);

bool equalIgnoringCase(StringView, StringView);
String normalizedFormC(StringView);
/// Splits at every separator; empty pieces are kept. The pieces point into `text`.
std::vector<StringView> split(StringView text, char16_t separator);

/// The decimal integer that the text starts with, after white space and a sign; 0 for none. Saturates.
std::int32_t leadingInteger(StringView);

/// The ends of the text's user-perceived characters, in ascending order; the last is the text's length.
std::vector<std::size_t> clusterEnds(StringView);

using FormatArgument = std::variant<std::int64_t, StringView>;

/// Fills in "%@" and "%s" (texts), "%d" with an optional width such as "%02d" (integers), and "%%".
/// Patterns come from string tables, so one that asks for a missing or mistyped argument is harmless.
String format(StringView pattern, std::initializer_list<FormatArgument>);

} // namespace platform
