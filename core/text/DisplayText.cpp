#include "core/text/DisplayText.h"

#include "core/text/Surrogates.h"
#include "core/util/Strings.h"

namespace core {

std::optional<String> MyCopyCFStringWithIndent(OptionalText text, int indent, bool colon)
{
    if (CFStringIsEmpty(text))
        return std::nullopt;
    const String spaces(static_cast<std::size_t>(std::max(indent, 0)), u' ');
    return platform::format(colon ? u"%s%@:" : u"%s%@", {spaces, *text});
}

Status MyCFStringAbridge(std::optional<String>& text, std::size_t length)
{
    if (length == 0)
        return kBadArgument;
    if (text && text->size() > length)
        text->erase(length).append(kEllipsis);
    return kNoError;
}

String UCCreateCFStringFrom32BitCode(char32_t code)
{
    if (code == 0 || code > utf16::kLastPaired)
        return {};
    if (code < utf16::kFirstPaired)
        return {static_cast<char16_t>(code)};
    return {utf16::HighOf(code), utf16::LowOf(code)};
}

} // namespace core
