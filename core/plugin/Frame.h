#pragma once

#include "core/plugin/Context.h"

// The frame around every plug-in's pane: the preview or the tray details, the hint area and three controls.

namespace core {

inline constexpr std::uint32_t kFrameWidth = 486;
inline constexpr std::uint32_t kFrameHeight = 410;

inline constexpr std::int32_t kViewSwitchID = 1100;
inline constexpr std::int32_t kDeviceButtonID = 1101;
inline constexpr std::int32_t kResetButtonID = 1102;
inline constexpr std::int32_t kPreviewGroupID = 2000;

/// Builds the frame in the context's pane and has the plug-in embed itself, unless that has succeeded before.
Status PDECoreEmbed(PDECoreContext&);

} // namespace core
