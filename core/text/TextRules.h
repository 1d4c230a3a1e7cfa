#pragma once

#include "core/text/TextInfo.h"

// Holding characters and texts to a text-entry rule.

namespace core {

/// Whether the character may be entered. The permitted list wins over the forbidden one, and both over the
/// type's class.
bool UnicodeKeyFilter(char32_t code, TextType, StringView permitted, StringView forbidden);
bool UnicodeKeyFilterWithTextInfo(char32_t code, const TextInfo&);

struct TextVerdict {
    bool passes = false;   ///< an empty text does not
    char32_t offender = 0; ///< the first character that was refused
};

TextVerdict MyCheckUniCharString(StringView, const TextInfo&);
TextVerdict MyCheckCFString(OptionalText, const TextInfo&);

/// Any negative limit is none.
inline constexpr std::ptrdiff_t kNoWidthLimit = -1;

/// The text without its refused characters and cut to the width; none when that changes nothing.
std::optional<String> MyValidateUniCharString(StringView, const TextInfo&, std::ptrdiff_t widthLimit);
/// The same in place. Tells whether the text changed.
bool MyValidateCFString(String&, const TextInfo&, std::ptrdiff_t widthLimit);

} // namespace core
