#pragma once

#include "platform/toolbox/qt/ControlNode.h"

namespace platform {

/// Makes a control of that kind as the last child of `parent`.
ControlNode& addControl(ControlNode& parent, ControlKind, const Rect& bounds);

} // namespace platform
