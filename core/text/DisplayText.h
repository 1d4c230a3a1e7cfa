#pragma once

#include "core/util/Types.h"

namespace core {

/// Stands for what was left out of a text.
inline constexpr StringView kEllipsis = u"...";

/// The text behind `indent` spaces, with a colon after it if asked. None for a missing or empty text.
std::optional<String> MyCopyCFStringWithIndent(OptionalText, int indent, bool colon);

/// Cuts a text of more than `length` UTF-16 units to that many, and adds "...". Refuses the length 0.
Status MyCFStringAbridge(std::optional<String>& text, std::size_t length);

/// The one character as a text; the empty text for 0 and for what is no code point.
String UCCreateCFStringFrom32BitCode(char32_t code);

} // namespace core
