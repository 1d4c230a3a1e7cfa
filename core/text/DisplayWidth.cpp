#include "core/text/DisplayWidth.h"

#include "core/text/Surrogates.h"

namespace core {

namespace {

char32_t FirstCodePoint(StringView units)
{
    if (units.size() > 1 && utf16::IsHigh(units[0]) && utf16::IsLow(units[1]))
        return utf16::Join(units[0], units[1]);
    return units.front();
}

} // namespace

std::vector<ComposedChar> ComposedChars(StringView text)
{
    std::vector<ComposedChar> characters;
    std::size_t start = 0;
    for (const std::size_t end : platform::clusterEnds(text)) {
        const StringView units = text.substr(start, end - start);
        characters.push_back({FirstCodePoint(units), units});
        start = end;
    }
    return characters;
}

ComposedChar UCFindComposedCharAtIndex(StringView text, std::size_t index)
{
    const auto rest = ComposedChars(text.substr(std::min(index, text.size())));
    return rest.empty() ? ComposedChar() : rest.front();
}

std::ptrdiff_t MyGetUniCharByteSize(char32_t code)
{
    return IsFullWidthUnicodeChar(code) ? 2 : 1;
}

std::ptrdiff_t UCGetEastAsianTextWidth(std::span<const char16_t> units)
{
    std::ptrdiff_t width = 0;
    for (const ComposedChar& character : ComposedChars({units.data(), units.size()}))
        width += MyGetUniCharByteSize(character.code);
    return width;
}

std::ptrdiff_t MyGetUnicodeTextByteSize(std::span<const char16_t> units)
{
    return UCGetEastAsianTextWidth(units);
}

std::ptrdiff_t CFStringGetEastAsianWidth(StringView text)
{
    return UCGetEastAsianTextWidth(text);
}

std::ptrdiff_t MyGetCFStringTextByteSize(OptionalText text)
{
    return text ? CFStringGetEastAsianWidth(*text) : 0;
}

} // namespace core
