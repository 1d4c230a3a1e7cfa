#pragma once

#include "core/util/Types.h"

namespace folioset {

using namespace core;

/// The plug-in's PPD options and settings. Several also name arrays of a saved list, and job keys.
namespace key {

inline constexpr StringView kSetting = u"FoliosetSetting";
inline constexpr StringView kEnable = u"FL-Enable";
inline constexpr StringView kListName = u"FL-ListName";
inline constexpr StringView kPageNumber = u"FL-PageNumber";
inline constexpr StringView kPrintType = u"FL-PrintType";
inline constexpr StringView kInputSlot = u"FL-InputSlot";
inline constexpr StringView kStapleSet = u"FL-StapleSet";
inline constexpr StringView kFinishStapling = u"FL-FinishStapling";
inline constexpr StringView kPunchSet = u"FL-PunchSet";
inline constexpr StringView kIndexPrint = u"FL-IndexPrint";
inline constexpr StringView kTabPosition = u"FL-TabPosition";
inline constexpr StringView kTextOnTab = u"FL-TextOnTab";
inline constexpr StringView kPunchOption = u"FL-PunchOption";
inline constexpr StringView kStapleOption = u"FL-StapleOption";

} // namespace key

/// Choices of a row, beside those of core::choice.
inline constexpr StringView kBlank = u"Blank";
inline constexpr StringView kSameAsBody = u"Same";

inline constexpr StringView kNibName = u"Folioset";

/// The list editor's group in the plug-in's customization entry.
inline constexpr StringView kListEditGroup = u"ListEdit";

} // namespace folioset
