#pragma once

#include "core/util/Types.h"

#include <chrono>

// The driver's customization list. Every call reads the file, so a changed file is seen at once.

namespace core {

/// A plug-in's own dictionary in the list.
using EntryPList = Dictionary;

/// The group of an entry that describes the plug-in's pane.
inline constexpr StringView kMainGroup = u"Main";
/// The switch of a plug-in, a control or any other item that the list describes.
inline constexpr StringView kEnableKey = u"Enable";
/// A field's text-entry rule.
inline constexpr StringView kTextInfoKey = u"TextInfo";

std::optional<Dictionary> MyPListCreateRootDictionary();
/// What the keys lead to, one inside the other, from the top of the list; only that much is read out.
Value MyPListCreateCustomInfoValue(std::initializer_list<StringView> keys);
/// A top-level group, or a plug-in's entry by its name.
std::optional<Dictionary> MyPListCreateCustomInfoDictionary(StringView key);
/// The entry of the session's plug-in; none until Initialize has found a supported model.
std::optional<EntryPList> MyEntryPListCreateCustomDictionaryArgument(PrintSession);
/// One group of that entry, for a caller that needs no more of it.
std::optional<Dictionary> MyEntryPListCreateCustomGroupArgument(PrintSession, StringView group);

std::int32_t GetSnmpTimeoutCountArgument(PrintSession);
std::chrono::microseconds GetSnmpTimeoutArgument(PrintSession);
std::chrono::seconds GetBonjorTimeoutArgument(PrintSession);

/// A named range of custom paper sizes, in points.
struct CustomPaperEntry {
    std::optional<String> name;
    std::int32_t MaxHeight = 0;
    std::int32_t MinHeight = 0;
    std::int32_t MaxWidth = 0;
    std::int32_t MinWidth = 0;
    std::int16_t Priority = 0;
};
using CustomPaperList = std::vector<CustomPaperEntry>;

Result<CustomPaperList> CreateCustomPaperListArgument(PrintSession);
void ClearCustomPaperListArgument(CustomPaperList&);

struct TextLengthLimits {
    std::int16_t minimum = 0;
    std::int16_t maximum = 0;
};
Result<TextLengthLimits> GetCustomInfoTextLength(PrintSession, StringView groupKey, StringView controlKey);

} // namespace core
