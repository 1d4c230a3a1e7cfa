#pragma once

#include "platform/toolbox/ControlData.h"

#include <QFont>
#include <QRgb>

// The one look that every window has, whatever the desktop's settings.

namespace platform::theme {

inline constexpr QRgb kText = 0x1f2328;
inline constexpr QRgb kDisabledText = 0x9a9da2;
inline constexpr QRgb kLine = 0xc9cbcf;
inline constexpr QRgb kGroupFill = 0xf7f7f8;
inline constexpr QRgb kInactiveSelection = 0xd3dce8;

/// Sets the application's style, palette and font.
void apply();

QFont font(ControlFont);

} // namespace platform::theme
