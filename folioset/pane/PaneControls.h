#pragma once

#include <cstdint>

// The controls of the window "Folioset1M".

namespace folioset::pane {

inline constexpr std::int32_t kSwitch = 1000;
inline constexpr std::int32_t kListBrowser = 1001;
inline constexpr std::int32_t kUpButton = 1002;
inline constexpr std::int32_t kDownButton = 1003;
inline constexpr std::int32_t kNewButton = 1004;
inline constexpr std::int32_t kDeleteButton = 1005;
inline constexpr std::int32_t kEditButton = 1006;
inline constexpr std::int32_t kNameField = 1007;
inline constexpr std::int32_t kPunchPopup = 1200;
inline constexpr std::int32_t kStaplePopup = 1201;

} // namespace folioset::pane
