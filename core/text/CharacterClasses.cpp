#include "core/text/CharacterClasses.h"

namespace core {

namespace {

constexpr char32_t kDelete = U'\x7F';

constexpr bool IsBetween(char32_t code, char32_t first, char32_t last)
{
    return first <= code && code <= last;
}

} // namespace

bool UnicodeIsDigit(char32_t code)
{
    return IsBetween(code, U'0', U'9');
}

bool UnicodeIsXdigit(char32_t code)
{
    return UnicodeIsDigit(code) || IsBetween(code, U'A', U'F');
}

bool UnicodeIsAlpha(char32_t code)
{
    return IsBetween(code, U'A', U'Z') || IsBetween(code, U'a', U'z');
}

bool UnicodeIsAlnum(char32_t code)
{
    return UnicodeIsDigit(code) || UnicodeIsAlpha(code);
}

bool UnicodeIsCsym(char32_t code)
{
    return UnicodeIsAlpha(code) || code == U'_';
}

bool UnicodeIsGraph(char32_t code)
{
    return IsBetween(code, U'!', U'~') || code == kYenSign;
}

bool UnicodeIsPrint(char32_t code)
{
    return UnicodeIsGraph(code) || code == U' ';
}

bool UnicodeIsAscii(char32_t code)
{
    return code < kDelete || code == kYenSign;
}

bool UnicodeIsUmGraph(char32_t code)
{
    return IsBetween(code, U'!', U'~') || IsBetween(code, U'\u00A1', U'\u00FF');
}

bool UnicodeIsControl(char32_t code)
{
    return code < U' ' || code == kDelete;
}

bool IsInClassOf(TextType type, char32_t code)
{
    switch (type) {
    case TextType::Digit: return UnicodeIsDigit(code);
    case TextType::Xdigit: return UnicodeIsXdigit(code);
    case TextType::Alpha: return UnicodeIsAlpha(code);
    case TextType::Alnum: return UnicodeIsAlnum(code);
    case TextType::Csym: return UnicodeIsCsym(code);
    case TextType::Graph: return UnicodeIsGraph(code);
    case TextType::Print: return UnicodeIsPrint(code);
    case TextType::Ascii: return UnicodeIsAscii(code);
    case TextType::UmGraph: return UnicodeIsUmGraph(code);
    case TextType::Chapter:
    case TextType::PageNum:
    case TextType::PageNum2: return UnicodeIsDigit(code) || code == U',' || code == U'-';
    case TextType::SignedDigit: return UnicodeIsDigit(code) || code == U'-';
    case TextType::Default: break;
    }
    return true;
}

} // namespace core
