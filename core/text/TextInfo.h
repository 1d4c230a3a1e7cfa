#pragma once

#include "core/util/Types.h"

namespace core {

enum class TextType : std::int16_t {
    Default = 0,
    Digit,
    Xdigit,
    Alpha,
    Alnum,
    Csym,
    Graph,
    Print,
    Ascii,
    UmGraph,
    Chapter,
    PageNum,
    PageNum2,
    SignedDigit,
};

/// What an edit field takes. Lengths are display widths, and 0 means no limit.
struct TextInfo {
    TextType type = TextType::Default;
    std::int16_t MinLength = 0;
    std::int16_t MaxLength = 0;
    std::int16_t MaxPageCount = 0;
    String Permitted; ///< always taken, even when also forbidden
    String Forbidden;
};

/// Whether the field holds a page list such as 1-3,5.
constexpr bool IsPageListType(TextType type)
{
    return type == TextType::Chapter || type == TextType::PageNum || type == TextType::PageNum2;
}

/// The rule that takes everything.
std::unique_ptr<TextInfo> CreateTextInfo();
void InitTextInfo(TextInfo&);

/// The rule that a control's "TextInfo" dictionary in the customization list describes.
std::unique_ptr<TextInfo> CreateTextInfoWithDictionary(const Dictionary&);
void InitTextInfoWithDictionary(TextInfo&, const Dictionary&);

void CopyTextInfo(const TextInfo& source, TextInfo& destination);
/// Empties the two character lists.
void ClearTextInfo(TextInfo&);
void DeleteTextInfo(std::unique_ptr<TextInfo>&);
/// Has no effect; it is a place for a debugger to stop and look at a rule.
void DumpTextInfo(const TextInfo&);

} // namespace core
