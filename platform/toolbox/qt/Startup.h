/*
 * Answers whether a QApplication exists, which startToolbox checks before making one.
 */
#pragma once

#include "platform/toolbox/Application.h"

namespace platform {

bool isToolboxStarted();

} // namespace platform
