#pragma once

#include <cstdint>

// The numbers that the getters of Features.h give.

namespace core {

/// A security feature or an image type that neither the ticket nor the PPD knows.
inline constexpr std::int32_t kNoFeature = -1;

// GetSelectColor
inline constexpr std::int32_t kColorFixed = 0;
inline constexpr std::int32_t kColor = 1;
inline constexpr std::int32_t kNoColor = 2;

// GetBindPosition
inline constexpr std::int32_t kBindLeft = 0;
inline constexpr std::int32_t kBindRight = 1;
inline constexpr std::int32_t kBindTop = 2;
inline constexpr std::int32_t kBindBottom = 3;

// GetBookletType
inline constexpr std::int32_t kBookletTop = 1;
inline constexpr std::int32_t kBookletBottom = 2;
inline constexpr std::int32_t kBookletRight = 3;
inline constexpr std::int32_t kBookletLeft = 4;

// Get2in1Type
inline constexpr std::int32_t kCombine2in1 = 1;
inline constexpr std::int32_t kCombineRepeat = 2;
inline constexpr std::int32_t kCombineReversedLeft = 3;
inline constexpr std::int32_t kCombineReversedRight = 4;
inline constexpr std::int32_t kCombineReversedUp = 5;
inline constexpr std::int32_t kCombineReversedDown = 6;

// GetPunchOption
inline constexpr std::int32_t kTwoHoles = 1;
inline constexpr std::int32_t kThreeHoles = 2;
inline constexpr std::int32_t kFourHoles = 3;

// GetStapleOption
inline constexpr std::int32_t kOneStapleLeft = 1;
inline constexpr std::int32_t kOneStapleRight = 2;
inline constexpr std::int32_t kTwoStaples = 3;

// GetFold
inline constexpr std::int32_t kFoldCenterStaple = 1;
inline constexpr std::int32_t kFoldZ1 = 2;
inline constexpr std::int32_t kFoldZ2 = 3;
inline constexpr std::int32_t kFoldStitch = 4;
inline constexpr std::int32_t kFoldHalf = 5;
inline constexpr std::int32_t kFoldLetter = 6;

// GetJimonModeHideOption
inline constexpr std::int32_t kPatternShown = 0;
inline constexpr std::int32_t kPatternHidden = 1;
inline constexpr std::int32_t kCopyGuard = 4;
inline constexpr std::int32_t kPasswordCopy = 5;
inline constexpr std::int32_t kCopyProtect = 6;
inline constexpr std::int32_t kStampRepeat = 7;

} // namespace core
