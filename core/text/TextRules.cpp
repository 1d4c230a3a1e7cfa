#include "core/text/TextRules.h"

#include "core/text/CharacterClasses.h"
#include "core/text/DisplayWidth.h"

#include <algorithm>

namespace core {

namespace {

bool IsListed(char32_t code, StringView list)
{
    return std::find(list.begin(), list.end(), code) != list.end();
}

} // namespace

bool UnicodeKeyFilter(char32_t code, TextType type, StringView permitted, StringView forbidden)
{
    return IsListed(code, permitted) || (!IsListed(code, forbidden) && IsInClassOf(type, code));
}

bool UnicodeKeyFilterWithTextInfo(char32_t code, const TextInfo& rule)
{
    return UnicodeKeyFilter(code, rule.type, rule.Permitted, rule.Forbidden);
}

TextVerdict MyCheckUniCharString(StringView text, const TextInfo& rule)
{
    for (const ComposedChar& character : ComposedChars(text)) {
        if (!UnicodeKeyFilterWithTextInfo(character.code, rule))
            return {.offender = character.code};
    }
    return {.passes = !text.empty()};
}

TextVerdict MyCheckCFString(OptionalText text, const TextInfo& rule)
{
    return MyCheckUniCharString(text.value_or(StringView()), rule);
}

std::optional<String> MyValidateUniCharString(StringView text, const TextInfo& rule,
                                              std::ptrdiff_t widthLimit)
{
    String kept;
    std::ptrdiff_t width = 0;
    for (const ComposedChar& character : ComposedChars(text)) {
        if (!UnicodeKeyFilterWithTextInfo(character.code, rule))
            continue;
        width += MyGetUniCharByteSize(character.code);
        if (widthLimit >= 0 && width > widthLimit)
            break;
        kept += character.units;
    }
    if (kept.size() == text.size())
        return std::nullopt;
    return kept;
}

bool MyValidateCFString(String& text, const TextInfo& rule, std::ptrdiff_t widthLimit)
{
    auto repaired = MyValidateUniCharString(text, rule, widthLimit);
    if (!repaired)
        return false;
    text = std::move(*repaired);
    return true;
}

} // namespace core
