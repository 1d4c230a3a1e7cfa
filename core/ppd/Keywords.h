#pragma once

#include "core/util/Types.h"

// The PPD options and choices that more than one module knows by name.

namespace core::keyword {

inline constexpr StringView kBinding = u"Binding";
inline constexpr StringView kDuplex = u"VQDuplex";
inline constexpr StringView kInputSlot = u"VQInputSlot";
inline constexpr StringView kMediaColor = u"VQMediaColor";
inline constexpr StringView kMediaType = u"MediaType";
inline constexpr StringView kMediaWeight = u"VQMediaWeight";
inline constexpr StringView kPageSize = u"PageSize";
inline constexpr StringView kPrepunched = u"Prepunched";
inline constexpr StringView kPunchOption = u"PunchOption";
inline constexpr StringView kPunchSet = u"PunchSet";
inline constexpr StringView kStapleOption = u"StapleOption";
inline constexpr StringView kStapleSet = u"StapleSet";
inline constexpr StringView kSupportPageSize = u"SupportPageSize";

} // namespace core::keyword

namespace core::choice {

inline constexpr StringView kTrue = u"True";
inline constexpr StringView kFalse = u"False";
inline constexpr StringView kOn = u"On";
inline constexpr StringView kOff = u"Off";
inline constexpr StringView kNone = u"None";
inline constexpr StringView kSingle = u"Single";
inline constexpr StringView kDouble = u"Double";

} // namespace core::choice
