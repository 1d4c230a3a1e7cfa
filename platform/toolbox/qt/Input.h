#pragma once

#include "platform/toolbox/qt/WindowNode.h"

namespace platform {

/// Turns what Qt has for one of the window's widgets into the toolbox's events. True when that is all, false
/// when the widget is to get Qt's event as well.
bool routeInput(WindowNode&, QWidget& receiver, QEvent&);

} // namespace platform
