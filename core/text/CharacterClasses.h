#pragma once

#include "core/text/TextInfo.h"

// The characters that each text type admits.

namespace core {

/// It takes the backslash's place in Japanese codes, so the ASCII classes admit it.
inline constexpr char16_t kYenSign = u'\u00A5';

bool UnicodeIsDigit(char32_t);
/// Digits and the capitals A to F.
bool UnicodeIsXdigit(char32_t);
bool UnicodeIsAlpha(char32_t);
bool UnicodeIsAlnum(char32_t);
/// Letters and the low line, but no digits.
bool UnicodeIsCsym(char32_t);
bool UnicodeIsGraph(char32_t);
bool UnicodeIsPrint(char32_t);
bool UnicodeIsAscii(char32_t);
/// The visible characters of Latin-1.
bool UnicodeIsUmGraph(char32_t);
bool UnicodeIsControl(char32_t);

bool IsInClassOf(TextType, char32_t);

} // namespace core
