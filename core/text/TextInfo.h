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

std::unique_ptr<TextInfo> CreateTextInfoWithDictionary(const Dictionary&);

} // namespace core
