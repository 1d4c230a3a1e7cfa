#pragma once

#include "platform/toolbox/Application.h"

namespace platform {

bool isToolboxStarted();

/// Keeps Qt's warnings, which tell a user nothing, off standard error. QT_LOGGING_RULES brings them back.
void silenceQt();

} // namespace platform
